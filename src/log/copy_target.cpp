/*
 * Picks contacts by sent serial: copying begins at firstSerial, or at once when it is 0, and true
 * ends the caller's loop.
 */
#include "log/copy_target.h"

#include "log/block_codec.h"
#include "log/contacts.h"

bool saveIfSelected(log_contact& contact, QZVParams& params)
{
    long serial = leadingNumber(contact.serialSent);
    if (serial == params.firstSerial || params.firstSerial == 0)
        params.inRange = true;
    if (params.inRange && serial <= params.lastSerial && contact.save(&params))
        ++params.written;
    return serial >= params.lastSerial;
}

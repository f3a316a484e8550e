#include "exchange/import_store.h"

#include "base/messages.h"
#include "log/contest.h"

ImportWrites::ImportWrites(contest& log) : log_(log)
{
    log_.beginBulkSaves();
}

ImportWrites::~ImportWrites()
{
    log_.endBulkSaves();
}

ImportStore storeImportedContact(contest& log, std::unique_ptr<log_contact>& entry, int blockNo)
{
    // Past this block the keys would wrap: stop at the first contact that does not fit, with
    // one message, rather than one per remaining record.
    if (blockNo > maxContactBlock) {
        refuseFullFile();
        return ImportStore::full;
    }
    entry->owner = &log;
    entry->blockNo = blockNo;
    entry->key = keyOfBlock(blockNo);
    log_contact* added = entry.get();
    if (log.contacts.insert(added)) {
        if (added->save()) {
            log.nextBlock = blockNo + 1;
            entry.release();
            return ImportStore::stored;
        }
        // A contact the file does not hold must not stay among the contacts either.
        log.contacts.remove(added);
    }
    entry->blockNo = 0;
    entry->key = 0;
    showMessage("Failure while saving contact");
    return ImportStore::failed;
}

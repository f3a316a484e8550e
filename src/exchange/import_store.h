#pragma once
// How every import stores a contact it has read: the block numbers 1, 2, 3 ... in file order,
// the key of the block, the contest's contacts, and the save that writes and scores it.

#include <memory>

class contest;
class log_contact;

// Held by an import while it reads: the contest's saves run as bulk saves (no system call per
// block), and the file is flushed to disk when the import ends, a failure reported.
class ImportWrites {
public:
    explicit ImportWrites(contest& log);
    ~ImportWrites();
    ImportWrites(const ImportWrites&) = delete;
    ImportWrites& operator=(const ImportWrites&) = delete;

private:
    contest& log_;
};

enum class ImportStore {
    stored, // the contest owns the contact now
    full,   // the file holds no more contacts: reported once; read nothing more
    failed, // "Failure while saving contact" shown; the contact is handed back, not stored
};

// Stores entry as block blockNo of log (which must be log's next block). On stored the
// contest has taken the entry; otherwise entry still holds it, out of the contacts and with
// blockNo and key 0 again.
ImportStore storeImportedContact(contest& log, std::unique_ptr<log_contact>& entry, int blockNo);

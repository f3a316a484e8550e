#pragma once
// How every import stores the contacts it reads: one by one through contest::appendContact,
// block numbers 1, 2, 3 ... in file order, inside one run of bulk saves.

class contest;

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

/*
 * Keeps a contest in bulk-save mode while the object lives.
 */
#include "exchange/import_store.h"

#include "log/contest.h"

ImportWrites::ImportWrites(contest& log) : log_(log)
{
    log_.beginBulkSaves();
}

ImportWrites::~ImportWrites()
{
    log_.endBulkSaves();
}

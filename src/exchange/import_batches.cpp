/*
 * Passes records from a reading thread to a storing thread through a small set of reused batches.
 * The reader fills one batch without the lock and queues it in ready_ when it is full or the
 * source ends; the storing thread replays the records in order and returns the emptied batch
 * through spare_. One mutex and one condition variable cover both queues, the count of batches
 * made and the end flag.
 */
#include "exchange/import_batches.h"

#include "log/contacts.h"

#include <thread>

namespace {

// Records a batch, and batches at the most: few handovers, little held.
constexpr std::size_t batchSize = 512;
constexpr std::size_t mostBatches = 4;

} // namespace

ImportBatches::ImportBatches() = default;

ImportBatches::~ImportBatches() = default;

ImportBatches::Record& ImportBatches::next()
{
    // Waits here while all four batches are queued or being stored, which holds a fast reader back
    // to the pace of the storing.
    if (!filling_)
        filling_ = takeFrom(spare_, false);
    if (filling_->used == filling_->records.size())
        filling_->records.emplace_back();
    return filling_->records[filling_->used++];
}

void ImportBatches::take(log_contact& contact, int where, const RecordAsRead& as, bool checkDuplicate)
{
    Record& record = next();
    if (record.contact)
        *record.contact = contact;
    else
        record.contact = std::make_unique<log_contact>(contact);
    record.taken = true;
    record.where = where;
    record.band = as.band;
    record.date = as.dateAsRead;
    record.checkDuplicate = checkDuplicate;
    if (filling_->used == batchSize)
        handOver();
}

void ImportBatches::leaveOut(int where, std::string_view why)
{
    Record& record = next();
    record.taken = false;
    record.where = where;
    record.why = why;
    if (filling_->used == batchSize)
        handOver();
}

void ImportBatches::handOver()
{
    // After exactly 1024 records two full batches have gone and filling_ is null, so the call from
    // end() has nothing to queue.
    if (!filling_ || filling_->used == 0)
        return;
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(filling_));
    changed_.notify_all();
}

void ImportBatches::end()
{
    // The last, partly filled batch must be queued before ended_ is set, or the storing thread
    // could find ready_ empty and stop without it.
    handOver();
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::unique_ptr<ImportBatches::Batch> ImportBatches::takeFrom(std::deque<std::unique_ptr<Batch>>& from, bool ready)
{
    // The ready ones until the reading is over; a spare, made while fewer than the most are.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !from.empty() || (ready ? ended_ : made_ < mostBatches); });
    if (from.empty()) {
        if (ready)
            return nullptr;
        ++made_;
        return std::make_unique<Batch>();
    }
    std::unique_ptr<Batch> batch = std::move(from.front());
    from.pop_front();
    return batch;
}

void ImportBatches::readApart(ImportRecords& records, const std::function<void()>& read)
{
    std::jthread reading([&] {
        read();
        end();
    });
    while (std::unique_ptr<Batch> batch = takeFrom(ready_, true)) {
        for (std::size_t i = 0; i < batch->used; ++i) {
            Record& record = batch->records[i];
            if (!record.taken) {
                records.leaveOut(record.where, record.why);
                continue;
            }
            records.take(*record.contact, record.where, {record.band, record.date}, record.checkDuplicate);
        }
        // Only the count is reset: the contacts and strings stay allocated for the next records to
        // overwrite.
        batch->used = 0;
        std::lock_guard lock(mutex_);
        spare_.push_back(std::move(batch));
        changed_.notify_all();
    }
}

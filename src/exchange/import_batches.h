#pragma once
// The records of a large source read into contacts on a thread of their own while the driver's
// thread stores them: the reading hands each record over as it would have stored it, and the
// store takes them in batches, in their order. The reading asks nothing of what the storing
// changes (the contacts stored, the duplicate index, the file), and the storing is the only one
// to write a record's problem, so the contest and every message are those of one thread.

#include "exchange/import_driver.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class log_contact;

class ImportBatches : public RecordSink {
public:
    ImportBatches();
    ~ImportBatches();
    ImportBatches(const ImportBatches&) = delete;
    ImportBatches& operator=(const ImportBatches&) = delete;

    // For the reading: the records, kept for the storing.
    void take(log_contact& contact, int where, const RecordAsRead& as, bool checkDuplicate) override;
    void leaveOut(int where, std::string_view why) override;

    // Runs read on a thread of its own, handing its records here, while this thread stores them
    // in records as they come.
    void readApart(ImportRecords& records, const std::function<void()>& read);

private:
    struct Record {
        bool taken = false;
        std::unique_ptr<log_contact> contact; // for a record taken
        int where = 0;
        std::string why; // for a record left out
        std::string band, date;
        bool checkDuplicate = false;
    };
    struct Batch {
        std::vector<Record> records; // the first used hold records
        std::size_t used = 0;
    };

    Record& next();
    void handOver();
    void end();
    std::unique_ptr<Batch> takeFrom(std::deque<std::unique_ptr<Batch>>& from, bool ready);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Batch>> ready_, spare_;
    std::size_t made_ = 0;
    bool ended_ = false;
    std::unique_ptr<Batch> filling_; // the reading's own
};

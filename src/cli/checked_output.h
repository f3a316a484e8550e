#pragma once
// Standard output as the commands write it: every write and flush is passed on at once, and
// the first that fails is kept with the platform's reason, so that a command whose output was
// lost (a full disk, a closed pipe) fails and says why instead of reporting success.

#include <ostream>
#include <streambuf>
#include <string>

class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(std::ostream& target) : target_(*target.rdbuf()) {}

    // Flushes the target; the errno of the first failure so far, 0 when none.
    int finish();

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void fail();

    std::streambuf& target_;
    int error_ = 0;
};

// "tavrin-cli: write error: REASON", what a lost output is reported as.
std::string writeErrorText(int error);

// Closes the process's standard output, whose last bytes may only go out then; when that
// fails and no earlier failure of it has been reported, says so on stderr and gives status 1.
int closeStandardOutput(int status);

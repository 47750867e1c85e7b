#pragma once

/// Fails a test's program for a fault counted after its main has returned, as a static is ended, where no test, suite
/// or environment is left to fail: each such error is told on standard error, then `tell` runs where it is given, and
/// the program ends with status 1. It waits until every other static of the binary is ended, so that it sees what
/// they count, and so uses nothing of theirs; the tally outlives them all. A program that ends with `_exit`, as a
/// death test's may, ends as it asks.
namespace nayvo::test {

void FailOnErrorsCountedAtExit(void (*tell)() = nullptr);

}  // namespace nayvo::test

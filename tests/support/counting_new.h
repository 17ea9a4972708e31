// For the test programs that prove a piece of code never touches the free
// store: linking counting_new.cpp replaces every global operator new of the
// program with one that counts, and this reads the count.
#pragma once

namespace talveno::test {

// How many times any global operator new has run in this program so far.
long AllocationCount();

}  // namespace talveno::test

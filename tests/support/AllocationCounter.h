#pragma once

namespace testing_support {

/// Heap allocations made so far by this program. Linking the `allocation_counter` object
/// library replaces the global operator new/delete with counting ones.
long AllocationCount();

}  // namespace testing_support

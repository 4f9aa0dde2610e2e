#pragma once

#include <sys/types.h>

/// What a process holds and has spent, as /proc and the allocator tell it.
namespace varnel::bench {

/// Its resident set (VmRSS): the memory it really occupies.
double residentMebibytes(pid_t process);

/// What this process's allocations hold right now. Unlike the resident set, it leaves out the
/// freed memory that the allocator keeps for later, which comes and goes with the order of frees.
double heapInUseMebibytes();

/// The processor time of all its threads, in its own code and in the kernel's.
double processorSeconds(pid_t process);

} // namespace varnel::bench

#pragma once

#include <sys/types.h>

/// What a process holds and has spent, as /proc tells it.
namespace varnel::bench {

/// Its resident set (VmRSS): the memory it really occupies.
double residentMebibytes(pid_t process);

/// The processor time of all its threads, in its own code and in the kernel's.
double processorSeconds(pid_t process);

} // namespace varnel::bench

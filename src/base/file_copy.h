#pragma once
// The bytes of one open file copied into another, in the kernel where it can.

#include <sys/types.h>

// Copies the first size bytes of from into to, both at offset 0 (the descriptors' own offsets
// are left alone where the kernel copies, moved otherwise). 0, or the errno of the failure (EIO
// when from ends early).
int copyFileBytes(int from, int to, off_t size);

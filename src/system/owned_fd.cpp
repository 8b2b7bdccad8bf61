/*
 * Replaces the held descriptor, closing the old one first unless it is negative.
 */
#include "system/owned_fd.h"

#include <unistd.h>

namespace quorvel {

void OwnedFd::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace quorvel

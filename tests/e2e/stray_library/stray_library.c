// Stands in for a library of the program's own name in a folder it is
// started from: if the loader takes it, it leaves a mark there.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void markLoaded(void) {
  const int fd = open("stray-library-loaded", O_WRONLY | O_CREAT, 0644);
  if (fd >= 0) close(fd);
}

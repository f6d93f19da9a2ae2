/* Stands in for the login library in tests: each call of the immediate-lock entry appends a line to
   $KELVANE_SYSROOT/lock_calls, with the calling process's id. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int SACLockScreenImmediate(void) {
  const char* root = getenv("KELVANE_SYSROOT");
  if (!root) return 1;
  char path[4096];
  snprintf(path, sizeof path, "%s/lock_calls", root);
  FILE* out = fopen(path, "a");
  if (!out) return 1;
  fprintf(out, "%ld\n", (long)getpid());
  fclose(out);
  return 0;
}

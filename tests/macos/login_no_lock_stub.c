/* A login library without the immediate-lock entry. */
int SACSomethingElse(void) { return 0; }

// The program. The command line and the frame loop arrive with the engine core.
int main() { return 0; }

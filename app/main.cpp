#include <cstdio>
int main() { std::puts("callejon: starting"); return 0; }

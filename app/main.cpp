#include <cstdio>
int main() { std::puts("tolvary"); return 0; }

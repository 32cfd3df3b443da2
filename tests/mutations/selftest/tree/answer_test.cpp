/*
 * Exits 1 unless Answer returns 42; Unchecked's 1 then gives exit 0.
 */
#include <cstdio>

int Answer() { return 6 * 7; }

int Unchecked() { return 1; }

int main()
{
    if (Answer() != 42) {
        std::puts("the answer is not 42");
        return 1;
    }
    return Unchecked() > 100 ? 1 : 0;
}

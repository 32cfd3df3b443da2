// Faults on purpose, one per run, named by the argument. The sanitized build's tests run
// each and expect its report and a failing status: a sanitizer that is not there, or an
// option or suppression that silences it, fails them.

#include <QCoreApplication>
#include <QObject>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Keeps the compiler from seeing the faults at build time.
volatile int sink = 0;
void* volatile lost = nullptr;

int HeapBufferOverflow(int argc)
{
    int* numbers = new int[4];
    const volatile int count = argc + 3;  // argc is 2: one more than there are
    std::memset(numbers, 0, sizeof(int) * static_cast<unsigned>(count));
    sink = numbers[0];
    delete[] numbers;
    return 0;
}

int HeapUseAfterFree()
{
    int* number = new int(1);
    delete number;
    sink = *number;
    return 0;
}

int SignedOverflow(int argc)
{
    volatile int big = INT_MAX;
    sink = big + argc;
    return 0;
}

int FloatCastOverflow()
{
    volatile double huge = 1.0e300;
    sink = static_cast<int>(huge);
    return 0;
}

int Leak()
{
    lost = new char[64];
    lost = nullptr;
    return 0;
}

// A leak of the program's own in a Qt process: the suppressions of Qt's libraries must not
// hide it.
int QtLeak(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    lost = new QObject;
    lost = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) return 64;
    const char* fault = argv[1];
    if (std::strcmp(fault, "heap-buffer-overflow") == 0) return HeapBufferOverflow(argc);
    if (std::strcmp(fault, "heap-use-after-free") == 0) return HeapUseAfterFree();
    if (std::strcmp(fault, "signed-integer-overflow") == 0) return SignedOverflow(argc);
    if (std::strcmp(fault, "float-cast-overflow") == 0) return FloatCastOverflow();
    if (std::strcmp(fault, "leak") == 0) return Leak();
    if (std::strcmp(fault, "qt-leak") == 0) return QtLeak(argc, argv);
    std::fprintf(stderr, "unknown fault %s\n", fault);
    return 64;
}

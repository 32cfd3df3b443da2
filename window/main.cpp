#include <QApplication>
#include <QMainWindow>

// Placeholder until the main window is written.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("ELASTIC COLLISION");
    window.show();
    return QApplication::exec();
}

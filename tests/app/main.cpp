// The application shell's tests: several test classes in one program.
#include <QApplication>

int RunTestApp(int argc, char *argv[]);
int RunTestDocumentFile(int argc, char *argv[]);
int RunTestFiles(int argc, char *argv[]);
int RunTestOutput(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += RunTestApp(argc, argv);
    failures += RunTestDocumentFile(argc, argv);
    failures += RunTestFiles(argc, argv);
    failures += RunTestOutput(argc, argv);
    return failures;
}

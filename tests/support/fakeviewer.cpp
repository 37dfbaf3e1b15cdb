// Stands in for the browser in the viewer tests: writes each argument it was given on a line
// of its own to the file named by QUELM_FAKEVIEWER_OUT.
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *out = std::getenv("QUELM_FAKEVIEWER_OUT");
    if (!out)
        return 1;
    std::FILE *file = std::fopen(out, "w");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    return 0;
}

#include "AppTest.hpp"

#include <QApplication>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>

namespace {

QApplication* anwendung = nullptr;

bool gesetzt(const char* variable) {
    const char* wert = std::getenv(variable);
    return wert != nullptr && *wert != '\0';
}

// When the application closes its X connection, Mesa unloads its driver, and LeakSanitizer could no longer
// name the library behind the driver's own small leaks, so tests/lsan.supp could not suppress them. Marking
// every loaded library as never-unloaded keeps the names.
void behalteBibliothekenGeladen() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

bool AppTest::hatAnzeige() {
    return anwendung != nullptr;
}

// One QApplication for all app tests of the process. Without a display none is created (Qt would abort) and
// the tests skip themselves; listing the tests needs none either.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests) || (!gesetzt("DISPLAY") && !gesetzt("WAYLAND_DISPLAY")))
        return RUN_ALL_TESTS();

    auto app = std::make_unique<QApplication>(argc, argv);
    TovaroApp::setzeOberflaechenformat();
    anwendung = app.get();
    const int ergebnis = RUN_ALL_TESTS();
    behalteBibliothekenGeladen();
    anwendung = nullptr;
    app.reset();
    return ergebnis;
}

/*
 * Checks how a program's path becomes its default title, using a table of paths and expected
 * results.
 */
#include "rules/application_title.hpp"

#include <gtest/gtest.h>

#include <string>

using forms::DefaultApplicationTitle;

TEST(DefaultApplicationTitle, IsTheFileNameUpToItsFirstFullStop) {
    struct Case {
        const wchar_t* path;
        const wchar_t* title;
    };
    // Both kinds of slash end a folder, and a full stop in a folder name does not count. The first
    // letter keeps its case and the rest become lower case: "McStone" gives "Mcstone".
    const Case cases[] = {
        {L"C:\\Program Files\\Stones\\Project1.exe", L"Project1"},
        {L"Project1.exe", L"Project1"},
        {L"Z:/work/build/bin/Project1.exe", L"Project1"},
        {L"C:\\APPS\\PROJECT1.EXE", L"Project1"},
        {L"C:\\my.folder\\Stone.Calc.v2.exe", L"Stone"},
        {L"stone.exe", L"stone"},
        {L"C:\\Apps\\McStone", L"Mcstone"},
        {L"D:\\КАМНИ.exe", L"Камни"},
        {L"\\\\server\\share\\ÉCOLE.EXE", L"École"},
        {L"C:\\Apps\\.hidden.exe", L""},
        {L"C:\\Apps\\", L""},
        {L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultApplicationTitle(c.path), c.title);
    }
}

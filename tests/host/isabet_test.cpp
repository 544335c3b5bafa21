// The main window's hit test on Windows, run natively (the same table runs under Wine).
#include "../win32/isabet_tablosu.h"

#include <gtest/gtest.h>

namespace {

TEST(PencereIsabeti, TitleBarEdgesAndButtonsAnswerAsACaptionedWindow)
{
    for (const std::string &hata : IsabetTablosu::hatalar())
        ADD_FAILURE() << hata;
}

} // namespace

/*
 * Tests loading and saving TGlobalSettings through an INI. Section Verschiedenes holds three
 * flags, and HTMLlayout holds three colors plus the style lines joined into one value with "~n"
 * between lines and "~t" for a literal tilde. ReadGlobalSettings keeps a field's current value
 * when its key is missing or unreadable, so callers set defaults before reading.
 */
#include "shell/global_settings.h"

#include <gtest/gtest.h>

namespace pendrix {
namespace {

TEST(GlobalSettings, DefaultsWhenTheFileHasNone)
{
    const auto ini = TBetterMemIniFile::FromText("");
    TGlobalSettings settings;
    ReadGlobalSettings(ini, settings);
    // A default-constructed TGlobalSettings has all three flags off and these three colors, and
    // reading an empty file leaves them so.
    EXPECT_FALSE(settings.Immerneu);
    EXPECT_FALSE(settings.MitGreif);
    EXPECT_FALSE(settings.GebundeneSchuhe);
    EXPECT_EQ(settings.Bg, "#FFFFFF");
    EXPECT_EQ(settings.TabBg, "#FFEADF");
    EXPECT_EQ(settings.TabHeaderBg, "#FFE0CF");
    EXPECT_TRUE(settings.Stilanweisungen.empty());
}

TEST(GlobalSettings, ReadsTheStoredValues)
{
    // The file spells the key "Mitgreif", yet MitGreif is read, so key lookup ignores letter case.
    // A "~n" at the very end of Styleanw adds no empty line.
    const auto ini = TBetterMemIniFile::FromText(
        "[Verschiedenes]\r\nImmerneu=1\r\nMitgreif=1\r\nGebundeneSchuhe=0\r\n" "[HTMLlayout]\r\nBg=Silver\r\nTabBg=#12ab\r\n" "Styleanw=h1 {color: red}~np.~t {margin: 0}~n\r\n");
    TGlobalSettings settings;
    // Presetting GebundeneSchuhe to true shows that a stored 0 overrides the current value.
    settings.GebundeneSchuhe = true;
    ReadGlobalSettings(ini, settings);
    EXPECT_TRUE(settings.Immerneu);
    EXPECT_TRUE(settings.MitGreif);
    EXPECT_FALSE(settings.GebundeneSchuhe);
    EXPECT_EQ(settings.Bg, "Silver");
    EXPECT_EQ(settings.TabBg, "#12ab");
    // TabHeaderBg is absent from the file, so it keeps its default.
    EXPECT_EQ(settings.TabHeaderBg, "#FFE0CF");
    EXPECT_EQ(settings.Stilanweisungen, (std::vector<std::string>{"h1 {color: red}", "p.~ {margin: 0}"}));
}

TEST(GlobalSettings, CurrentValuesAreTheDefaults)
{
    // The flag value "kaputt" cannot be read, so the preset true stays. The missing Bg and
    // Styleanw keys likewise leave the preset values.
    const auto ini = TBetterMemIniFile::FromText("[Verschiedenes]\r\nImmerneu=kaputt\r\n");
    TGlobalSettings settings;
    settings.Immerneu = true;
    settings.Bg = "Navy";
    settings.Stilanweisungen = {"a", "b"};
    ReadGlobalSettings(ini, settings);
    EXPECT_TRUE(settings.Immerneu);
    EXPECT_EQ(settings.Bg, "Navy");
    EXPECT_EQ(settings.Stilanweisungen, (std::vector<std::string>{"a", "b"}));
}

TEST(GlobalSettings, WritesBothSectionsWithTheStyleLinesOnOneLine)
{
    TBetterMemIniFile ini{std::string()};
    TGlobalSettings settings;
    settings.MitGreif = true;
    settings.Stilanweisungen = {"body {font-family: Arial}", "", "td ~ {}"};
    WriteGlobalSettings(ini, settings);
    // Every key is written even at its default, each section ends with a blank line, and the empty
    // middle style line becomes "~n~n".
    EXPECT_EQ(
        ini.Text(),
        "[Verschiedenes]\r\nImmerneu=0\r\nMitGreif=1\r\nGebundeneSchuhe=0\r\n\r\n" "[HTMLlayout]\r\nBg=#FFFFFF\r\nTabBg=#FFEADF\r\nTabHeaderBg=#FFE0CF\r\n" "Styleanw=body {font-family: Arial}~n~ntd ~t {}\r\n\r\n");
    TGlobalSettings back;
    // Reading the written text back must restore the style lines exactly, the empty line and the
    // tilde included.
    ReadGlobalSettings(TBetterMemIniFile::FromText(ini.Text()), back);
    EXPECT_EQ(back.Stilanweisungen, settings.Stilanweisungen);
    EXPECT_TRUE(back.MitGreif);
}

TEST(GlobalSettings, NoStyleLinesAreWrittenAsAnEmptyValue)
{
    TBetterMemIniFile ini{std::string()};
    WriteGlobalSettings(ini, TGlobalSettings{});
    // Even with no style lines the key is written with an empty value, so the "-" fallback is not
    // returned.
    EXPECT_EQ(ini.ReadString("HTMLlayout", "Styleanw", "-"), "");
}

}  // namespace
}  // namespace pendrix

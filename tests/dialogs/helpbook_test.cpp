// The help book: it loads, its contents and index lead to pages that exist, and the
// page named by each dialog's title key is in it.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filename.h>
#include <wx/html/helpdata.h>

#include "dialogs/base/dlgtext.h"

namespace vx::test {

namespace {

const std::string kHtml = std::string(VORIX_SOURCE_DIR) + "/data/html";

bool pageexists(const wxString& url)
{
  wxString file = url.BeforeFirst('#');
  return std::filesystem::exists(kHtml + "/" + wxFileName(file).GetFullName().utf8_string());
}

}  // namespace

TEST(HelpBook, LoadsWithContentsAndIndexLeadingToPages)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  ASSERT_GE(book.GetContentsArray().size(), 4u);
  const wxHtmlHelpDataItems& contents = book.GetContentsArray();
  for (size_t i = 0; i < contents.size(); i++)
    EXPECT_TRUE(pageexists(contents[i].GetFullPath())) << contents[i].name.utf8_string();
  ASSERT_GE(book.GetIndexArray().size(), 4u);
  const wxHtmlHelpDataItems& index = book.GetIndexArray();
  for (size_t i = 0; i < index.size(); i++)
    EXPECT_TRUE(pageexists(index[i].GetFullPath())) << index[i].name.utf8_string();
}

TEST(HelpBook, EveryDialogsPageIsInTheBook)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  for (const char* key : {"STR_COLORS", "STR_SAVECHANGES", "STR_SETTINGSFILES", "STR_DISPLAY_CURSOR"}) {
    std::string page = helppagename(key);
    EXPECT_TRUE(std::filesystem::exists(kHtml + "/" + page)) << page;
    EXPECT_FALSE(book.FindPageByName(wxString::FromUTF8(page.c_str())).empty()) << page;
  }
}

}  // namespace vx::test

// A configuration file and a start-up directory in a temporary folder, for the tests
// of the settings records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/fileconf.h>

#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"

namespace vx::test {

struct SettingsDir {
  std::string dir;
  std::unique_ptr<wxFileConfig> cfg;

  explicit SettingsDir(const std::string& name) : dir(tempDir(name))
  {
    sb.startdir = dir.c_str();
    sb.workdir = dir.c_str();
    cfg = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxString(dir + "/vorix.cfg"), wxEmptyString,
                                         wxCONFIG_USE_LOCAL_FILE);
    cfg->SetExpandEnvVars(false);
    sb.config = cfg.get();
  }
  ~SettingsDir() { sb.config = nullptr; }

  std::string path(const char* name) const { return dir + "/" + name; }

  // Entries of a configuration group, with their values, in stored order.
  std::vector<std::pair<std::string, std::string>> entries(const char* group) const
  {
    std::vector<std::pair<std::string, std::string>> out;
    wxString old = cfg->GetPath();
    cfg->SetPath(wxString("/") + group);
    wxString name;
    long idx = 0;
    for (bool more = cfg->GetFirstEntry(name, idx); more; more = cfg->GetNextEntry(name, idx))
      out.emplace_back(name.utf8_string(), cfg->Read(name, wxString()).utf8_string());
    cfg->SetPath(old);
    return out;
  }
};

using dev::lines;
using dev::slurp;
using dev::spill;

}  // namespace vx::test

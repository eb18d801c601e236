/*
 * Keeps the single table of callbacks through which the output writers reach the user, and wraps
 * its save chooser and progress entries so that callers need not test for empty ones.
 */
#include "output/outseams.h"

#include "core/pathtext.h"
#include "core/state_block.h"

namespace vx {

OutSeams& outseams()
{
  // Built on the first call, so code running during static initialisation can already install into
  // it.
  static OutSeams seams;
  return seams;
}

ProgressBox::ProgressBox(const std::string& title, const std::string& message, int maximum)
{
  if (outseams().progressbegin) outseams().progressbegin(title, message, maximum);
}

ProgressBox::~ProgressBox()
{
  if (outseams().progressend) outseams().progressend();
}

bool ProgressBox::update(int value, const std::string& message)
{
  // A missing callback short-circuits to true, so the output runs to its end.
  return !outseams().progressupdate || outseams().progressupdate(value, message);
}

std::string outputname(const std::string& ext)
{
  Str<256> name = sb.dataname;
  Str<272> named;  // room for any extension an output has
  const std::string dotext = "." + ext;
  // A name of blanks alone leaves the extension alone.
  if (!newext(named, name, dotext.c_str()) || named.c_str() == dotext) return "untitled" + dotext;
  return named.c_str();
}

bool choosesavefile(const std::string& title, const std::string& ext, const std::string& filter, std::string& path)
{
  OutSeams& s = outseams();
  if (!s.savefile) return false;
  // Emptied first, so a chooser that returns true without setting a path counts as cancelled.
  path.clear();
  return s.savefile(title, sb.lastdir.c_str(), outputname(ext), ext, filter, path) && !path.empty();
}

}  // namespace vx

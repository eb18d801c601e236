// The CIF reader. The first pass lists the data blocks (and refuses a file that is no
// text); the second finds the chosen block by its place in the file and reads its
// items and loop tables. Space-group items are known under their older "_symmetry_"
// names and under the current core names; where a block has both, the older count.
#include "import/imp_cif.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/capacity.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kData = "data_";
constexpr const char* kLoop = "loop_";
constexpr const char* kEnd = "#END";
constexpr const char* kCsd = "CSD_CIF_";

constexpr int kLineMax = 2048;   // the longest line read (the line limit of CIF 2.0)
constexpr int kMaxColumns = 36;  // loop columns whose tokens are kept
constexpr int kSymbolMax = 39;   // characters of a space-group symbol
constexpr int kTitleMax = 79;

// The loop columns the reader acts on.
enum Col {
  LABEL, TYPE, FX, FY, FZ, UISO, BISO, WYCKOFF, OCCUPANCY, DISORDER,
  ALABEL, U11, U22, U33, U12, U13, U23,
  XLABEL, B11, B22, B33, B12, B13, B23,
  MLABEL, MTYPE, CX, CY, CZ, GROUP, COMP, ASYM, AUTHSEQ, LABELSEQ, ID,
  EQUIV, M11, M12, M13, M21, M22, M23, M31, M32, M33, V1, V2, V3,
  FACEH, FACEK, FACEL, FACEDIST, SYMOP, SITEID,
  NCOL
};

struct ColumnTag {
  const char* tag;
  int col;
};
constexpr ColumnTag kColumnTags[] = {
    {"_atom_site_label", LABEL}, {"_atom_site_type_symbol", TYPE}, {"_atom_site_fract_x", FX},
    {"_atom_site_fract_y", FY}, {"_atom_site_fract_z", FZ}, {"_atom_site_u_iso_or_equiv", UISO},
    {"_atom_site_b_iso_or_equiv", BISO}, {"_atom_site_wyckoff_symbol", WYCKOFF},
    {"_atom_site_occupancy", OCCUPANCY}, {"_atom_site_disorder_group", DISORDER},
    {"_atom_site_aniso_label", ALABEL}, {"_atom_site_aniso_u_11", U11}, {"_atom_site_aniso_u_22", U22},
    {"_atom_site_aniso_u_33", U33}, {"_atom_site_aniso_u_12", U12}, {"_atom_site_aniso_u_13", U13},
    {"_atom_site_aniso_u_23", U23},
    {"_xact_atom_site_aniso_label", XLABEL}, {"_xact_atom_site_aniso_beta_11", B11},
    {"_xact_atom_site_aniso_beta_22", B22}, {"_xact_atom_site_aniso_beta_33", B33},
    {"_xact_atom_site_aniso_beta_12", B12}, {"_xact_atom_site_aniso_beta_13", B13},
    {"_xact_atom_site_aniso_beta_23", B23},
    {"_atom_site.label_atom_id", MLABEL}, {"_atom_site.type_symbol", MTYPE}, {"_atom_site.cartn_x", CX},
    {"_atom_site.cartn_y", CY}, {"_atom_site.cartn_z", CZ}, {"_atom_site.group_pdb", GROUP},
    {"_atom_site.label_comp_id", COMP}, {"_atom_site.label_asym_id", ASYM}, {"_atom_site.auth_seq_id", AUTHSEQ},
    {"_atom_site.label_seq_id", LABELSEQ}, {"_atom_site.id", ID},
    {"_symmetry_equiv_pos_as_xyz", EQUIV}, {"_symmetry_equiv.pos_as_xyz", EQUIV},
    {"_atom_sites.fract_transf_matrix[1][1]", M11}, {"_atom_sites.fract_transf_matrix[1][2]", M12},
    {"_atom_sites.fract_transf_matrix[1][3]", M13}, {"_atom_sites.fract_transf_matrix[2][1]", M21},
    {"_atom_sites.fract_transf_matrix[2][2]", M22}, {"_atom_sites.fract_transf_matrix[2][3]", M23},
    {"_atom_sites.fract_transf_matrix[3][1]", M31}, {"_atom_sites.fract_transf_matrix[3][2]", M32},
    {"_atom_sites.fract_transf_matrix[3][3]", M33}, {"_atom_sites.fract_transf_vector[1]", V1},
    {"_atom_sites.fract_transf_vector[2]", V2}, {"_atom_sites.fract_transf_vector[3]", V3},
    {"_exptl_crystal_face_index_h", FACEH}, {"_exptl_crystal_face_index_k", FACEK},
    {"_exptl_crystal_face_index_l", FACEL}, {"_exptl_crystal_face_perp_dist", FACEDIST},
    {"_space_group_symop_operation_xyz", SYMOP}, {"_space_group_symop.operation_xyz", SYMOP},
    {"_symmetry_equiv_pos_site_id", SITEID},
};

// Single items. Of each pair of space-group items, the older name (kOld) wins over the
// current one (kNew) whatever their order in the block.
enum Item {
  CELLA, CELLB, CELLC, CELLANM, CELLBNM, CELLCNM, CELLAPM, CELLBPM, CELLCPM, ALPHA, BETA, GAMMA,
  SETTING, OPOLD, OPNEW, HALLOLD, HALLNEW, HMOLD, HMNEW, NUMOLD, NUMNEW, MATRIX
};
struct ItemTag {
  const char* tag;
  int item;
  int index;  // cell value, or element of transf
};
constexpr ItemTag kItemTags[] = {
    {"_cell_length_a", CELLA, 0}, {"_cell.length_a", CELLA, 0}, {"_cell_length_b", CELLB, 1},
    {"_cell.length_b", CELLB, 1}, {"_cell_length_c", CELLC, 2}, {"_cell.length_c", CELLC, 2},
    {"_cell_length_a_nm", CELLANM, 0}, {"_cell_length_b_nm", CELLBNM, 1}, {"_cell_length_c_nm", CELLCNM, 2},
    {"_cell_length_a_pm", CELLAPM, 0}, {"_cell_length_b_pm", CELLBPM, 1}, {"_cell_length_c_pm", CELLCPM, 2},
    {"_cell_angle_alpha", ALPHA, 3}, {"_cell.angle_alpha", ALPHA, 3}, {"_cell_angle_beta", BETA, 4},
    {"_cell.angle_beta", BETA, 4}, {"_cell_angle_gamma", GAMMA, 5}, {"_cell.angle_gamma", GAMMA, 5},
    {"_symmetry_cell_setting", SETTING, 0}, {"_space_group_crystal_system", SETTING, 0},
    {"_space_group.crystal_system", SETTING, 0},
    {"_symmetry_equiv_pos_as_xyz", OPOLD, 0}, {"_symmetry_equiv.pos_as_xyz", OPOLD, 0},
    {"_space_group_symop_operation_xyz", OPNEW, 0}, {"_space_group_symop.operation_xyz", OPNEW, 0},
    {"_symmetry_space_group_name_Hall", HALLOLD, 0}, {"_symmetry.space_group_name_Hall", HALLOLD, 0},
    {"_space_group_name_Hall", HALLNEW, 0}, {"_space_group.name_Hall", HALLNEW, 0},
    {"_symmetry_space_group_name_H-M", HMOLD, 0}, {"_symmetry.space_group_name_H-M", HMOLD, 0},
    {"_space_group_name_H-M_alt", HMNEW, 0}, {"_space_group.name_H-M_alt", HMNEW, 0},
    {"_symmetry_Int_tables_number", NUMOLD, 0}, {"_symmetry.Int_tables_number", NUMOLD, 0},
    {"_space_group_IT_number", NUMNEW, 0}, {"_space_group.IT_number", NUMNEW, 0},
    {"_atom_sites.fract_transf_matrix[1][1]", MATRIX, 0}, {"_atom_sites.fract_transf_matrix[2][1]", MATRIX, 1},
    {"_atom_sites.fract_transf_matrix[3][1]", MATRIX, 2}, {"_atom_sites.fract_transf_matrix[1][2]", MATRIX, 3},
    {"_atom_sites.fract_transf_matrix[2][2]", MATRIX, 4}, {"_atom_sites.fract_transf_matrix[3][2]", MATRIX, 5},
    {"_atom_sites.fract_transf_matrix[1][3]", MATRIX, 6}, {"_atom_sites.fract_transf_matrix[2][3]", MATRIX, 7},
    {"_atom_sites.fract_transf_matrix[3][3]", MATRIX, 8}, {"_atom_sites.fract_transf_vector[1]", MATRIX, 9},
    {"_atom_sites.fract_transf_vector[2]", MATRIX, 10}, {"_atom_sites.fract_transf_vector[3]", MATRIX, 11},
};

// Element of transf of each matrix / vector column.
int transfindex(int col)
{
  static constexpr int kIndex[] = {0, 3, 6, 1, 4, 7, 2, 5, 8, 9, 10, 11};
  return kIndex[col - M11];
}

enum Status { kLine, kEof, kRefused };

// A space-group text of an item, under its older or its current name.
struct Symbol {
  std::string text;
  bool have = false;
};

// What one block holds beyond the header.
struct CifState {
  ImportHeader* h = nullptr;
  std::string line;         // the current line, trimmed
  int lineno = 0;           // lines read in this pass
  bool pushed = false;      // line is read again by the next getline
  bool csd = false;         // the block name begins CSD_CIF_
  bool cartesian = false;   // Cartesian coordinates were read
  bool residues = false;    // residue columns were read (stays set)
  bool formsfull = false;   // the form table is full; the rest of the faces are dropped
  bool columnsshown = false;
  double face[3] = {};
  Symbol hm[2], hall[2], number[2];       // [0] older names, [1] current names
  std::vector<std::string> ops[2];        // operators under the older and the current names
  int dropped[2] = {};                    // operators beyond what the back end keeps
};

// A data line is neither blank nor a comment.
bool cifdataline(const std::string& line) { return !line.empty() && line[0] != '#'; }

// A number of an item or a loop column, 0 when the value is none.
double cifreal(const std::string& text)
{
  double v = 0.0;
  return realfield(text, v) ? v : 0.0;
}
int cifint(const std::string& text)
{
  int v = 0;
  return intfield(text, v, -100000, 100000) ? v : 0;
}

// "?" and "." stand for an unknown and an inapplicable value: no value.
bool novalue(const std::string& v) { return v.empty() || v == "?" || v == "."; }

// The next line of the file, trimmed. A line longer than kLineMax characters or
// holding control characters refuses the file (the message is shown here).
Status rawline(CifState& s)
{
  std::string buf;
  const TextLine got = readtextline(impfile, buf, kLineMax);
  if (got == TextLine::End) return kEof;
  s.lineno++;
  const std::size_t len = buf.size();
  if (got == TextLine::Long) {
    ui::message(kRefusalTitle, longlinetext(s.lineno, kLineMax));
    return kRefused;
  }
  for (std::size_t i = 0; i < len; i++) {
    const unsigned char c = static_cast<unsigned char>(buf[i]);
    if ((c < 32 && c != '\t' && c != '\r') || c == 127) {
      ui::message(kRefusalTitle,
                  strformat("Line %d holds characters that are not text - the file is not read", s.lineno));
      return kRefused;
    }
  }
  std::size_t from = 0;
  if (s.lineno == 1 && buf.starts_with("\xEF\xBB\xBF")) from = 3;  // a UTF-8 mark
  s.line = trimmed(std::string_view(buf).substr(from));
  return kLine;
}

// The next line that is neither blank nor a comment.
Status getline(CifState& s)
{
  if (s.pushed) {
    s.pushed = false;
    return kLine;
  }
  for (;;) {
    const Status st = rawline(s);
    if (st != kLine || cifdataline(s.line)) return st;
  }
}

// Passes over a text field (";" lines) that began with the current line; its text, the
// lines joined by blanks, comes back whole. kEof when the file ends inside it.
Status textfield(CifState& s, std::string& text)
{
  text = s.line.substr(1);
  const int first = s.lineno;
  for (;;) {
    const Status st = rawline(s);
    if (st == kRefused) return st;
    if (st == kEof) {
      ui::message(kRefusalTitle,
                  strformat("The text field opened in line %d is not closed - the file is not read", first));
      return kRefused;
    }
    if (!s.line.empty() && s.line[0] == ';') break;
    if (!text.empty()) text += ' ';
    text += s.line;
  }
  text = trimmed(text);
  return kLine;
}

// An operator under its older (0) or current (1) name.
void keepop(CifState& s, int which, const std::string& op)
{
  if (novalue(op)) return;
  if (s.ops[which].size() <= static_cast<std::size_t>(kMaxSymXyz)) s.ops[which].push_back(op);
  else s.dropped[which]++;
}

void keepsymbol(CifState& s, Symbol& sym, const std::string& value)
{
  if (novalue(value)) return;
  if (value.size() > kSymbolMax) {
    ui::message(kRefusalTitle,
                strformat("Space-group symbol longer than 39 bytes in line %d - line will be ignored", s.lineno));
    return;
  }
  sym.text = value;
  sym.have = true;
}

// The value of an item line: between the first quote that has a quote of the same kind
// further right and the last of those, else everything after the tag.
std::string itemvalue(const std::string& rest)
{
  for (std::size_t i = 0; i < rest.size(); i++) {
    const char q = rest[i];
    if (q != '\'' && q != '"') continue;
    const std::size_t last = rest.rfind(q);
    if (last > i) return trimmed(rest.substr(i + 1, last - i - 1));
  }
  return trimmed(rest);
}

// A cell value of the block in Angstrom or degrees (times mul, over div: the tag's unit), with
// the text the file gives. A value that is not a finite number is kept as what it
// reads as (an infinity) or NaN, and the back end names it when it refuses the cell.
void keepcell(CifState& s, int k, const std::string& value, double mul, double div, const char* unit)
{
  if (novalue(value)) return;
  double v = 0.0;
  if (!realfield(value, v)) {
    char* end = nullptr;
    const double x = cstrtod(value.c_str(), &end);
    v = end != value.c_str() && *end == '\0' ? x : std::nan("");
  }
  s.h->cell[k] = v * mul / div;
  copytext(s.h->celltext[k], sizeof s.h->celltext[k], (value + unit).c_str());
}

void applyitem(CifState& s, const ItemTag& t, const std::string& value)
{
  ImportHeader* h = s.h;
  switch (t.item) {
    case CELLA:
    case CELLB:
    case CELLC:
    case ALPHA:
    case BETA:
    case GAMMA: keepcell(s, t.index, value, 1.0, 1.0, ""); break;
    case CELLANM:
    case CELLBNM:
    case CELLCNM: keepcell(s, t.index, value, 10.0, 1.0, " nm"); break;
    case CELLAPM:
    case CELLBPM:
    case CELLCPM: keepcell(s, t.index, value, 1.0, 100.0, " pm"); break;
    case SETTING: {
      static constexpr struct {
        const char* name;
        int code;
      } kSystems[] = {{"triclinic", 1},  {"monoclinic", 2}, {"orthorhombic", 3}, {"trigonal", 4},
                      {"rhombohedral", 1}, {"tetragonal", 5}, {"hexagonal", 6},    {"cubic", 7}};
      for (const auto& k : kSystems)
        if (strcasecmp(value.c_str(), k.name) == 0) h->system = k.code;
      break;
    }
    case OPOLD: keepop(s, 0, value); break;
    case OPNEW: keepop(s, 1, value); break;
    case HALLOLD: keepsymbol(s, s.hall[0], value); break;
    case HALLNEW: keepsymbol(s, s.hall[1], value); break;
    case HMOLD: keepsymbol(s, s.hm[0], value); break;
    case HMNEW: keepsymbol(s, s.hm[1], value); break;
    case NUMOLD: case NUMNEW:
      if (!novalue(value)) {
        Symbol& n = s.number[t.item == NUMOLD ? 0 : 1];
        n.text = std::to_string(cifint(value));
        n.have = true;
      }
      break;
    case MATRIX:
      h->transf[t.index] = cifreal(value);
      if (t.index == 0) h->havetransf = true;
      break;
    default: break;
  }
}

// An item line: a tag and its value, which may stand on the next line.
Status itemline(CifState& s)
{
  std::size_t end = 0;
  while (end < s.line.size() && !isblankchar(s.line[end])) end++;
  const std::string tag = s.line.substr(0, end);
  const ItemTag* found = nullptr;
  for (const ItemTag& t : kItemTags)
    if (strcasecmp(tag.c_str(), t.tag) == 0) found = &t;
  std::string value = itemvalue(s.line.substr(end));
  if (end == s.line.size() && s.line[0] == '_') {
    // The value on the next line: a plain or quoted value, or a text field.
    const Status st = getline(s);
    if (st != kLine) return st;
    if (s.line[0] == ';') {
      if (textfield(s, value) == kRefused) return kRefused;
    } else if (s.line[0] == '_' || startsi(s.line, kLoop) || startsi(s.line, kData)) {
      s.pushed = true;
      return kLine;
    } else {
      value = itemvalue(s.line);
    }
  }
  if (found) applyitem(s, *found, value);
  return kLine;
}

// One loop table: its columns, then its rows.
struct Table {
  int ncol = 0;          // header lines
  int map[NCOL] = {};    // column (from 1) of each known tag, 0 absent
  int matched = 0;
  bool rows = false;     // a row was seen
  bool warned = false;   // the PDB/mmCIF warning came in this table
  std::string tok[kMaxColumns];  // each token whole: an operator or a number is read as the file wrote it
  int filled = 0;        // tokens of the current row
};

// The token of a known column, or null when the table lacks it.
const char* token(const Table& t, int col)
{
  const int c = t.map[col];
  return c >= 1 && c <= kMaxColumns ? t.tok[c - 1].c_str() : nullptr;
}

// A complete row: its tokens applied, the records handed to the back end.
void applyrow(CifState& s, Table& t)
{
  ImportAtom atom{};
  atom.occupancy = 1.0;
  int isokind = -1;
  double iso = 0;
  char aniso[64] = {};
  double avalues[6] = {};
  int akind = 8;
  ImportResidue res{};
  res.first = 1;
  bool atomrow = false, anisorow = false, residuerow = false;
  const char* v;
  if ((v = token(t, LABEL))) copytext(atom.label, sizeof atom.label, v), atomrow = true;
  if ((v = token(t, TYPE))) copytext(atom.element, sizeof atom.element, v);
  if ((v = token(t, FX))) atom.x = cifreal(v);
  if ((v = token(t, FY))) atom.y = cifreal(v);
  if ((v = token(t, FZ))) atom.z = cifreal(v);
  if ((v = token(t, UISO))) iso = cifreal(v), isokind = 10;
  if ((v = token(t, BISO))) iso = cifreal(v), isokind = 6;
  if ((v = token(t, WYCKOFF))) copytext(atom.wyckoff, sizeof atom.wyckoff, v);
  if ((v = token(t, OCCUPANCY))) atom.occupancy = cifreal(v);
  if ((v = token(t, DISORDER)) && v[0] != '.' && cifint(v) >= 2) return;
  for (int c : {ALABEL, XLABEL})
    if ((v = token(t, c))) copytext(aniso, 8, v), anisorow = true;
  for (int k = 0; k < 6; k++)
    if ((v = token(t, U11 + k))) avalues[k] = cifreal(v);
  for (int k = 0; k < 6; k++)
    if ((v = token(t, B11 + k))) avalues[k] = cifreal(v);
  if (token(t, B11)) akind = 0;
  if ((v = token(t, MLABEL))) copytext(atom.label, sizeof atom.label, v), atomrow = true;
  if ((v = token(t, MTYPE))) copytext(atom.element, sizeof atom.element, v);
  for (int k = 0; k < 3; k++)
    if ((v = token(t, CX + k))) {
      (k == 0 ? atom.x : k == 1 ? atom.y : atom.z) = cifreal(v);
      s.cartesian = true;
    }
  if ((v = token(t, GROUP))) res.first = strncasecmp(v, "HETA", 4) == 0 ? 2 : 1, residuerow = true;
  if ((v = token(t, COMP))) copytext(res.name, sizeof res.name, v), residuerow = true;
  if ((v = token(t, ASYM))) res.chain = v[0], residuerow = true;
  if ((v = token(t, AUTHSEQ))) res.seq = cifint(v), residuerow = true;
  if ((v = token(t, LABELSEQ))) {
    res.seq = cifint(v);
    if (res.seq <= 0) res.first = 2;
    residuerow = true;
  }
  if ((v = token(t, ID))) res.last = cifint(v), residuerow = true;
  // Of the two operator columns of a row, the older name counts.
  if ((v = token(t, EQUIV))) keepop(s, 0, v);
  else if ((v = token(t, SYMOP))) keepop(s, 1, v);
  for (int c = M11; c <= V3; c++)
    if ((v = token(t, c))) {
      s.h->transf[transfindex(c)] = cifreal(v);
      if (c == M11) s.h->havetransf = true;
    }
  for (int k = 0; k < 3; k++)
    if ((v = token(t, FACEH + k))) s.face[k] = cifreal(v);
  if ((v = token(t, FACEDIST)) && !s.formsfull) {
    const double d = cifreal(v);
    if (!importform(s.face[0], s.face[1], s.face[2], d)) s.formsfull = true;
  }
  if (residuerow) s.residues = true;

  if (atomrow && s.csd && !s.cartesian) {
    const std::size_t n = std::strlen(atom.label);
    const char last = n ? atom.label[n - 1] : '0';
    if (!std::isdigit(static_cast<unsigned char>(last)) && last != '?' && !atomquery()) return;
  }
  if (s.residues && !t.warned) {
    t.warned = true;
    pdbwarning();
    atomlistbegin(50);
  }
  if (atomrow) atomlistadd(atom, atom.label, token(t, TYPE) || token(t, MTYPE) ? atom.element : atom.label);
  if (anisorow) {
    std::memcpy(aniso + 8, avalues, sizeof avalues);
    int zero = 0;
    atomtypeadd(aniso, akind, 0, &zero);
  }
  (void)iso, (void)isokind;  // the atom record has no place for the displacement value
  if (s.residues) residueadd(res);
}

// Splits the current line into row tokens; quoted tokens may go on over lines.
struct RowReader {
  std::string cur;
  bool intoken = false;
  char quote = 0;     // the quote of an open quoted token
  int quoteline = 0;  // where it opened
};

void endtoken(CifState& s, Table& t, RowReader& r)
{
  const int col = t.filled++;
  if (col < kMaxColumns) t.tok[col] = r.cur;
  r.cur.clear();
  r.intoken = false;
  r.quote = 0;
  if (t.filled == t.ncol) {
    applyrow(s, t);
    t.rows = true;
    t.filled = 0;
    for (auto& tk : t.tok) tk.clear();
  }
}

// Adds one character to the token.
void addchar(RowReader& r, char c) { r.cur += c; }

void rowline(CifState& s, Table& t, RowReader& r)
{
  const std::string& line = s.line;
  for (std::size_t i = 0; i < line.size(); i++) {
    const char c = line[i];
    if (r.quote) {
      // A quote of the token's kind followed by a blank or the line end closes it.
      if (c == r.quote && (i + 1 == line.size() || isblankchar(line[i + 1]))) endtoken(s, t, r);
      else addchar(r, c);
    } else if (r.intoken) {
      if (static_cast<unsigned char>(c) <= ' ') endtoken(s, t, r);
      else addchar(r, c);
    } else if (static_cast<unsigned char>(c) > ' ') {
      if (c == '\'' || c == '"') {
        r.quote = c;
        r.quoteline = s.lineno;
      }
      else addchar(r, c);
      r.intoken = true;
    }
  }
  if (r.intoken && !r.quote) endtoken(s, t, r);
}

// A loop table from the line after "loop_". kLine: the current line ends the table
// and is read again by the block (kept in s with pushed set); kEof: the block ends.
Status readloop(CifState& s)
{
  Table t;
  RowReader r;
  int rowstart = 0;
  for (;;) {
    Status st = rawline(s);
    if (st == kRefused) return st;
    if (st == kEof) {
      if (r.quote) {
        ui::message(kRefusalTitle,
                    strformat("The quote opened in line %d is not closed - the file is not read", r.quoteline));
        return kRefused;
      }
      if (t.filled > 0) {
        ui::message(kRefusalTitle,
                    strformat("The file ends inside the loop row of line %d - the file is not read", rowstart));
        return kRefused;
      }
      return kEof;
    }
    if (r.quote) {  // an open quoted token goes on: the line break adds nothing
      rowline(s, t, r);
      continue;
    }
    if (startsi(s.line, kData) || startsi(s.line, kEnd)) {
      s.pushed = startsi(s.line, kData);
      return kEof;
    }
    if (!cifdataline(s.line)) continue;
    if (startsi(s.line, kLoop) || (s.line[0] == '_' && t.rows && t.filled == 0)) {
      s.pushed = true;
      return kLine;
    }
    if (s.line[0] == '_' && !t.rows) {
      std::size_t end = 0;
      while (end < s.line.size() && !isblankchar(s.line[end])) end++;
      const std::string tag = s.line.substr(0, end);
      t.ncol++;
      if (t.ncol > kMaxColumns) {
        if (!s.columnsshown) limitwarn(kMaxColumns, "loop columns");
        s.columnsshown = true;
        continue;
      }
      for (const ColumnTag& ct : kColumnTags)
        if (strcasecmp(tag.c_str(), ct.tag) == 0 && t.map[ct.col] == 0) {
          t.map[ct.col] = t.ncol;
          t.matched++;
          break;
        }
      continue;
    }
    if (t.matched == 0) {
      // A table of nothing the reader knows: its rows are passed over with it.
      t.rows = true;
      if (s.line[0] == ';') {
        std::string text;
        if (textfield(s, text) == kRefused) return kRefused;
      }
      continue;
    }
    if (t.filled == 0) rowstart = s.lineno;
    if (s.line[0] == ';') {
      std::string text;
      if (textfield(s, text) == kRefused) return kRefused;
      r.cur = text;
      r.intoken = true;
      endtoken(s, t, r);
      continue;
    }
    rowline(s, t, r);
  }
}

bool readblock(CifState& s)
{
  for (;;) {
    Status st = getline(s);
    if (st == kRefused) return false;
    if (st == kEof || startsi(s.line, kData)) return true;
    if (startsi(s.line, kLoop)) {
      st = readloop(s);
      if (st == kRefused) return false;
      if (st == kEof) return true;  // the end of the file, a data_ line or #END
      continue;
    }
    if (s.line[0] == ';') {
      std::string text;
      if (textfield(s, text) == kRefused) return false;
      continue;
    }
    if (itemline(s) == kRefused) return false;
  }
}

// The block name of a data_ line: the text after "data_" up to a blank.
std::string blockname(const std::string& line)
{
  std::string name = line.substr(std::strlen(kData));
  std::size_t end = 0;
  while (end < name.size() && !isblankchar(name[end])) end++;
  return name.substr(0, end);
}

// First pass: every line checked, the data blocks listed. -1: the file is refused.
int listblocks(CifState& s)
{
  int blocks = 0;
  bool full = false;
  for (;;) {
    const Status st = getline(s);
    if (st == kRefused) return -1;
    if (st == kEof) return blocks;
    if (full || !startsi(s.line, kData)) continue;
    if (!adddataset(blockname(s.line).c_str(), blocks + 1)) full = true;
    else blocks++;
  }
}

// The symbols of the block into the header, the older names first.
void finishsymbols(CifState& s)
{
  ImportHeader* h = s.h;
  auto pick = [](const Symbol sym[2]) -> const Symbol* { return sym[0].have ? &sym[0] : sym[1].have ? &sym[1] : nullptr; };
  if (const Symbol* p = pick(s.hm)) copytext(h->hmsymbol, sizeof h->hmsymbol, p->text.c_str());
  if (const Symbol* p = pick(s.hall)) copytext(h->hallsymbol, sizeof h->hallsymbol, p->text.c_str());
  if (const Symbol* p = pick(s.number)) h->sgnumber = std::atoi(p->text.c_str());
  const int which = s.ops[0].empty() ? 1 : 0;
  for (const std::string& op : s.ops[which]) addsymop(op.c_str());
  if (!s.ops[which].empty()) h->haveops = true;
}

// Whether the block gave the cell length k (cellvaluegiven: a length the block does not
// give stays at the header's 0).
bool length(const CifState& s, int k) { return cellvaluegiven(s.h->cell[k]); }

bool readfile(ImportHeader& h)
{
  CifState s;
  s.h = &h;
  const int blocks = listblocks(s);
  if (blocks < 0) return false;
  if (blocks == 0) {
    ui::message(kRefusalTitle, "No data_ line found");
    return false;
  }
  const int chosen = choosedataset(blocks);
  if (chosen == 0) return false;
  std::rewind(impfile);
  s.lineno = 0;
  s.pushed = false;
  // The chosen block is the chosen data_ line, counted in file order.
  for (int seen = 0; seen < chosen;) {
    const Status st = getline(s);
    if (st != kLine) return false;  // the first pass has read the same lines
    if (startsi(s.line, kData)) seen++;
  }
  std::string title = blockname(s.line);
  if (title.size() > kTitleMax) title.resize(kTitleMax);
  copytext(h.title, sizeof h.title, title.c_str());
  s.csd = title.compare(0, std::strlen(kCsd), kCsd) == 0;
  // Angles not given are right angles.
  h.cell[3] = h.cell[4] = h.cell[5] = 90.0;
  if (!readblock(s)) return false;
  finishsymbols(s);
  if (s.cartesian) {
    h.system = 8;
    const double unit[6] = {1, 1, 1, 90, 90, 90};
    std::memcpy(h.cell, unit, sizeof unit);
    h.havecell = true;
  } else if (length(s, 0) && length(s, 1) && length(s, 2)) {
    // Three lengths given: the back end judges their values.
    h.havecell = true;
  } else {
    ui::message(kWarningTitle, " Cell dimension(s) missing!");
  }
  return true;
}

}  // namespace

bool readcif(const char*)
{
  if (!beginimport(3)) return false;
  atomlistbegin(20);
  ImportHeader h = newheader();
  {
    BusyCursor busy;
    if (!readfile(h)) return false;  // the message has been shown; the model goes back
  }
  return importfinish(false, h);
}

}  // namespace vx

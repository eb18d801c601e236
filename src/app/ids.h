// Command and control ids of the start-up window, the graphics window, its three dialog
// bars and the text window. The numbers are the program's own: the data files of the
// help book and the tests name them.
#pragma once

namespace vx::id {

// Start-up window: menus.
constexpr int InitNew = 18436, InitExit = 18437, InitOpen = 18438, InitHelpTopics = 18439;
constexpr int InitImport = 18440, PageSetup = 18441, PageMargins = 18442, InitRecent = 18443;
// Start-up panel.
constexpr int PanelQuit = 18456, PanelNew = 18457, PanelOpen = 18458, PanelImport = 18459;
// PanelImportChoice is the list beside the Import button. The start-up window's event table has no
// entry for it: its selection is read only when PanelImport is pressed.
constexpr int PanelHelp = 18460, PanelImportChoice = 18472;
constexpr int About = 24561;
// Settings menu (both windows).
constexpr int Preferences = 24567, PsSettings = 24568, PlotterSettings = 24569, Palette = 24570;
// The eight settings ids must stay consecutive and in this order, since the menu is filled by
// counting up from the first: the fourth label gets 24567 + 3 = 24570, Palette.
constexpr int ReadDefaults = 24571, SaveDefaults = 24572, ReadArchive = 24573, SaveArchive = 24574;
// The start-up window catches the whole menu with this one range, so a command added before
// Preferences or after SaveArchive must also move the end it passes.
constexpr int SettingsFirst = Preferences, SettingsLast = SaveArchive;

// Recent-files list entries.
constexpr int RecentFirst = 5051, RecentLast = 5059;

// Graphics window: File.
constexpr int New = 18768, Open = 18769, Close = 18770, Calculate = 18771, Quit = 18772;
constexpr int Save = 18773, SaveAs = 18774, Import = 18775, Print = 18776, GPageSetup = 18778;
constexpr int ListResults = 18781, PostScript = 18782, PenPlotter = 18783, RasterFile = 18784;
constexpr int Pict = 18785, Vrml = 18786, Print3D = 18787, PovRay = 18788;
constexpr int ListSection = 7330, RotationMovie = 7331, SaveGraphics = 7332;
// File > Z-matrix Molecule..., in the start-up and the graphics window.
constexpr int ZMatrix = 7342;
// Modes.
constexpr int ModesSub = 18835, ModelStandard = 18836, ModelStereonet = 18837, ModelSection = 18839;
constexpr int OperStandard = 18843, OperCartesian = 18844;
constexpr int CursorIndex = 18845, CursorResize = 18846, CursorRotate = 18847;
constexpr int Draw2D = 18848, Draw2DStereo = 18849, DrawGL = 18850, DrawGLStereo = 18851;
constexpr int DrawAnaglyph = 18854, FullScreen = 7340;
// Input1, Input2.
constexpr int TitleAxes = 18813, Symmetry = 18814, Forms = 18815, Twins = 18816, Epitaxy = 18817;
constexpr int Sections = 18818, Fills = 18819, Shading = 18820, Striations = 18821;
constexpr int InterAngle = 18822, DonnayHarker = 18823;
constexpr int LineColors = 18824, LinePatterns = 18825, LineAttributes = 18826, Background = 18827;
constexpr int Perspective = 18828, StereoAngle = 18829, CrystalAxes = 18830, InitialOrient = 18831;
// ResetCentering lies far from its neighbours: an event range from Scaling to Params3D covers
// 18832 to 18834 and would miss 7341.
constexpr int Scaling = 18832, Centering = 18833, ResetCentering = 7341, Params3D = 18834;
// Display.
constexpr int Replot = 18855, Color = 18856, HiddenLines = 18857, ScaleGrid = 18858;
constexpr int ClinoView = 18859, Anaglyph = 18860, Labels = 18861, SymElements = 18862;
constexpr int BarLeft = 18867, BarRight = 18868, BarEpi = 18869;
// Rotation.
constexpr int RotCartesian = 18870, RotVector = 18871, RotClino = 18872, RotAlign = 18873;
constexpr int RotSaveRecover = 18875, RotCurrent = 18876, RotContinuous = 18877;
// Window and Help.
constexpr int WinGraphics = 18885, WinOutput = 18886, WinSection = 18887;
// The graphics window's help command has its own number, apart from InitHelpTopics (18439) of the
// start-up window; an entry for one does not catch the other.
constexpr int HelpTopics = 18812;

// Shift accelerators.
constexpr int KeyRotX = 6574, KeyRotY = 6575, KeyRotZ = 6576, KeyFaster = 6577, KeySlower = 6578;
constexpr int KeyInitial = 6579, KeyOriginal = 6580, KeyPerspDown = 6581, KeyHalt = 6582;
constexpr int KeyV = 6583, KeyStereoUp = 6584, KeyStereoDown = 6585, KeyScaleDown = 6586;
// The key ids fill 6574 to 6588 without a gap. The number just below, 6573, belongs to BarDraw, so
// the block can grow only upwards.
constexpr int KeyScaleUp = 6587, KeyPerspUp = 6588;

// Left dialog bar.
constexpr int BarRot1 = 1101, BarRot2 = 1102, BarRot3 = 1103, BarRot4 = 1104, BarRot5 = 1105, BarRot6 = 1106;
constexpr int BarAngle = 1107, BarAuto = 1108;
constexpr int BarReplot = 1109, BarCalculate = 1110, BarOpen = 1111, BarSave = 1112;
constexpr int BarSaveAs = 1113, BarPrint = 1114, BarHelp = 1115, BarModel = 1116, BarCart = 1117;
// BarFullScreen is the bar's own id and differs from the menu's FullScreen (7340); the number
// between them is RightResetScale.
constexpr int BarCaption = 6001, BarDraw = 6573, BarFullScreen = 7338;

// Right dialog bar.
constexpr int RightForms = 7321, RightDelete = 7322, RightAdd = 7323, RightCursor = 7324;
constexpr int RightSym3D = 7325, RightClino = 7326, RightSetCenter = 7327, RightEnlarge = 7328;
constexpr int RightOrientBox = 7333, RightOriginal = 7334, RightInitial = 7335, RightShrink = 7336;
// RightHelp and RightRescale carry on from the left bar's 1101 to 1117, so a new left-bar control
// cannot simply take the next number.
constexpr int RightResetScale = 7339, RightHelp = 1118, RightRescale = 1119;
constexpr int RightStereo = 18890, RightPersp = 18891, RightUnit = 18892;
constexpr int RightStereoBox = 18893, RightPerspBox = 18894, RightCaption = 18895;
// Epitaxy dialog bar.
constexpr int EpiCrystal = 6003, EpiPlane = 6017, EpiVector = 6018, EpiDistance = 6374;
// The numbers from 7321 to 7342 are shared out among the bars and the menus: EpiCalculate stands
// between RightEnlarge (7328) and ListSection (7330). Look through the whole list before taking a
// number there.
constexpr int EpiParallel = 6019, EpiPerpendicular = 6036, EpiCalculate = 7329, EpiCaption = 9157;

// Text window.
constexpr int TxtClose = 18449, TxtSave = 18450, TxtSaveAs = 18451, TxtPrint = 18444;
// These ids sit inside the start-up window's numbers: 18444, TxtPrint, directly follows
// InitRecent, and 18455, TxtFont, directly precedes PanelQuit.
constexpr int TxtCut = 18445, TxtCopy = 18446, TxtPaste = 18447, TxtSelectAll = 18448;
constexpr int TxtFont = 18455;

}  // namespace vx::id

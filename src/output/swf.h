// The Flash (SWF) rotation movie: each frame rendered in bands as the PNG raster file
// is, its rows going straight into the movie's bitmap (swfwriter.h).
#pragma once

namespace vx {

// Writes the SWF movie of frames width x height pixels (rounded half up) at pixel
// size bits (1, 8, 16 or 24 as the raster file takes them) and sb.movfps frames a
// second, the model turned by moviestep (movie.h) after each frame and turned back at
// the end. Asks for the file ("Write a .SWF Flash File"); "File not selected" when
// none is chosen. A frame that needs more than one band asks "Writing raster file -
// will use %d bands" once, before the first frame. While the frames are made the
// movie's progress box (MovieProgress, movie.h) shows them, and its Cancel stops the
// movie. A frame rate or frame below 1 is refused with a message before anything is
// asked. The file is written beside the chosen path and renamed over it only when the
// whole movie is done: a cancelled or aborted movie, a full disk or a refused band
// leaves no file (an old file of that name stays as it was); a file that cannot be
// made is named with the system's reason (moviefilefailed, box "Error"). True when the
// movie was written.
bool writeflash(double width, double height, int bits);

}  // namespace vx

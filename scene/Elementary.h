#pragma once

// Arc tangent, sine and cosine of our own, so that every build of the program (the desktop
// with glibc, the page with emscripten's library) computes the same bits from the same
// arguments: the system libraries differ from each other in the last place for some
// arguments. The algorithms are FreeBSD's msun (Sun's fdlibm) as musl carries them, written
// here with only IEEE double arithmetic, which every target rounds alike; error below one
// unit in the last place.
double ElementaryAtan(double x);
double ElementarySin(double x);
double ElementaryCos(double x);

// A square matrix of up to 9 x 9 entries between brackets, as det-walk and
// det-menu show it:
//
//     ┌           ┐
//     │  1  2  3  │
//     │           │
// A = │  4 -5  6  │
//     │           │
//     │  7  8  9  │
//     └           ┘
//
// Every entry is written as its exact integer, right-aligned in a field of w
// columns. A matrix wider than the screen allows (n * w > 72, for example 9 x 9
// with 7-digit entries) is drawn more compactly: each matrix row takes as many
// screen rows as it needs, the first holding as many entries as fit and the next
// the rest, indented by half a field so that they stand apart from the columns
// above; no blank rows between matrix rows, and the corners of the brackets on
// the first and last rows, so that even 9 x 9 with 9-digit entries takes 18 rows.
#pragma once

#include "modkit/detmod.h"
#include "whole/whole.h"

namespace nt {

// 2 + the length of the largest absolute value among the first count entries of
// the n x n block in row order (0 when count is 0).
int BracketWidth(const SquareMatrix& a, int n, int count);

// Draws the n x n block of a at the cursor, each line starting with pad blanks,
// fields of w columns, up to the bottom line and its line end. Only the first
// count entries (in row order) are written: drawing stops where the next would
// stand, leaving the rest of the frame undrawn.
void DrawBracketed(const SquareMatrix& a, int n, int w, int pad, int count);

}  // namespace nt

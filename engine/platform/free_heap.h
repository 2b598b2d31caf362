#pragma once
// Hands the heap's free pages back to the system. glibc keeps what a burst of frees left (the
// start's parse trees and file buffers, a save's pieces) resident until the top of the heap is
// free; this returns every whole free page (elsewhere, none), and the small object pool's empty
// blocks.
namespace eng {

void ReturnFreeHeap();

}  // namespace eng

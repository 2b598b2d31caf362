// Keeps the library non-empty before any file of its own exists.

// Gives each deliverable module one source of its own; the code comes from its static library.

#pragma once

/// Raises the process's soft limit of open file descriptors to its hard limit, since every
/// client connection holds one; returns the limit now in force.
int RaiseDescriptorLimit();

/// How many client connections may be open at once under `descriptorLimit`, leaving room for
/// the database, the listening socket and the event loop.
int MaxConnectionsFor(int descriptorLimit);

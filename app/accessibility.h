#pragma once

/// Teaches the platform's accessibility how to read the main window's own widgets: the
/// status bar as a status bar, and menu items that show a key they do not own by their
/// plain caption. Safe to call more than once.
void InstallGameAccessibility();

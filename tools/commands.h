/*
 * Declares the thirteen commands of quelvane-tool, each with the ToolCommand signature so that one
 * table can hold them all by pointer. The tool's main builds a Game from the course and passes it
 * in. It also passes the words that follow the command's name, and standard output for the JSON.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "play/game.h"

/// One command of quelvane-tool: reads its options, prints JSON to `out`, returns the
/// exit status. Bad options throw UsageError.
using ToolCommand = int (*)(Game& game, const std::vector<std::string>& options, std::ostream& out);

int HolesCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int ValidateCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int DrawOrderCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int RenderCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
// RollCommand and StrokeCommand run the ball physics without drawing. StrokeCommand never touches
// its Game, and neither does RecordsCommand.
int RollCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int StrokeCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int SheetCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int ArtCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int SolveCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int RecordsCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int TournamentCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int ScoreCodeCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);
int ReplayCommand(Game& game, const std::vector<std::string>& options, std::ostream& out);

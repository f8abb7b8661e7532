#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Driver;

/// What a sheet is of: the game data whose id is in a range, or whose models lie in a folder of the templates; or the
/// server's neighbours, as they visit and join clubs.
class SheetFilter {
public:
    /// "204021", "1520-1522", a folder such as "Buildings/Events", or "neighbours". Throws a DriverError for a range
    /// upside down.
    static SheetFilter Parse(std::string_view word);

    bool Matches(int id, const std::vector<std::string>& models) const;
    bool TakesNeighbours() const { return folder == "neighbours"; }

private:
    int from = 0;
    int to = 0;
    std::string folder;
};

/// One cell of the sheet: a building's or a character's model.
struct SheetCell {
    int id = 0;
    std::string name;
    std::string model;
    /// The JSON record of the look that a player's figure wears, for a neighbour of the server.
    std::string look;
    /// A building's plot in cells, none for a character.
    int plotX = 0;
    int plotY = 0;
    /// Width, depth and height as drawn, to be judged against the plot and against people 1.5 tall.
    float width = 0;
    float depth = 0;
    float height = 0;
    /// The template is missing, or shows nothing.
    bool isMissing = false;

    std::string Describe() const;
};

/// Every building and character in the game data that one of the filters takes, or all of them without a filter: a
/// cell for each of its models (a building's looks in each of its states among them), in the order of their ids. Then,
/// if asked for, a cell for each of the server's neighbours, dressed as his record says.
std::vector<SheetCell> ListSheetCells(const std::vector<SheetFilter>& filters);

/// Draws each cell's model as the town shows it, a character dressed in his own clothes, in a grid with its id, name
/// and model under it, to a PNG file. Marks the cells whose model is missing. The game must be in the town; the models
/// are drawn far above it, settling for a few of its frames, and are gone after.
void DrawModelSheet(Driver& game, const std::filesystem::path& file, std::vector<SheetCell>& cells);

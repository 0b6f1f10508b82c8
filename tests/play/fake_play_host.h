/*
 * Stands in for the window during play tests and draws nothing. Each PlayHost call only updates
 * public counters and lists, which the tests read afterwards. ShowFrame keeps every drawing and
 * also counts its parts, so a test can check either a single frame or a running total. Counters
 * only grow, and panels keep the last text set for each index.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "play/play_host.h"

/// Records what play asks of the window and draws nothing.
class FakePlayHost : public PlayHost {
public:
    struct Point {
        float x, y;
        // The defaulted comparison lets tests compare rim positions with EXPECT_EQ.
        bool operator==(const Point&) const = default;
    };

    void ShowFrame(const FrameDrawing& drawing) override {
        drawings.push_back(drawing);
        if (drawing.ground == FrameDrawing::Ground::Grass) ++grassOnly;
        if (drawing.ground == FrameDrawing::Ground::Hole) ++scenes;
        if (drawing.saveUnderBall) ++saves;
        if (drawing.moveBall) {
            ++balls;
            lastBallShadow = drawing.ball.shadow;
        }
        if (drawing.cupRim) rims.push_back({drawing.cupX, drawing.cupY});
        switch (drawing.show) {
            case FrameDrawing::Show::Whole:
                ++framesPresented;
                break;
            case FrameDrawing::Show::BallBoxes:
                // A partial update records two boxes: where the ball was, from its whole-pixel
                // fromX and fromY, and where it goes. Whole frames are only counted.
                rects.push_back(SpriteBox(static_cast<float>(drawing.ball.fromX),
                                          static_cast<float>(drawing.ball.fromY),
                                          drawing.shownRows));
                rects.push_back(SpriteBox(drawing.ball.toX, drawing.ball.toY, drawing.shownRows));
                break;
        }
    }
    void ShowAttract(const AttractPicture&) override { ++attractFrames; }
    // Every inversion is kept in order, so drawing and then erasing one line leaves two entries.
    void InvertAimLine(const AimLine& line) override { inverted.push_back(line); }
    void SetPanelText(int panel, const std::string& text) override { panels[panel] = text; }
    // Showing a flag counts as a status repaint and remembers the player.
    void ShowFlag(int player) override {
        ++statusRepaints;
        flag = player;
    }
    void RepaintScoreboard() override { ++scoreboardRepaints; }
    void ShowFinalStandings() override { ++finalStandings; }
    void SetTournamentMenus(bool running) override { menusRunning = running; }
    void PlaySound(Sound sound, bool) override { sounds.push_back(sound); }

    int framesPresented = 0, statusRepaints = 0, scoreboardRepaints = 0, grassOnly = 0;
    int scenes = 0, saves = 0, balls = 0, attractFrames = 0, flag = 0, finalStandings = 0;
    bool menusRunning = false, lastBallShadow = false;
    std::vector<FrameDrawing> drawings;
    std::vector<PixelBox> rects;
    std::vector<Point> rims;
    std::map<int, std::string> panels;
    std::vector<Sound> sounds;
    std::vector<AimLine> inverted;
};

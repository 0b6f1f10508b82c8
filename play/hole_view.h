#pragma once

#include "course/hole.h"
#include "course/solid.h"
#include "play/ball_state.h"
#include "view/ball_on_screen.h"
#include "view/frame_drawing.h"
#include "view/view_transform.h"

// The steps that show a hole with a ball on it, shared by play and by watching a replay.

/// Readies `drawing` to show course hole `hole` (0 for none), loaded into `solid`, under
/// `view`: its scene is prepared so that the cup and `ball` show. Returns the ball turned
/// into the view.
ViewPoint PrepareHoleDrawing(const Course& course, int hole, const ViewAngles& view,
                             const Solid& solid, Scene& scene, const BallState& ball,
                             FrameDrawing& drawing);

/// Moves the ball's anchor to its view position and adds the move to `drawing`, with the
/// ball's shadow unless it is dropping into the cup.
void AddBallMove(BallOnScreen& ball, const Scene& scene, bool shadow, FrameDrawing& drawing);

/*
 * Shared steps for drawing a hole. PrepareHoleDrawing points the drawing at the solid and scene
 * and prepares the scene around the ball. AddBallMove records the anchor's move from its previous
 * screen position to its new one.
 */
#include "play/hole_view.h"

ViewPoint PrepareHoleDrawing(const Course& course, int hole, const ViewAngles& view,
                             const Solid& solid, Scene& scene, const BallState& ball,
                             FrameDrawing& drawing) {
    drawing.ground = FrameDrawing::Ground::Hole;
    drawing.solid = &solid;
    drawing.scene = &scene;
    // A hole number outside the course takes the wall colour of entry 0.
    drawing.wallColour = course[IsHoleNumber(hole) ? hole : 0].wallColour;
    return PrepareScene(view, solid, scene, ball.x, ball.y, ball.z);
}

void AddBallMove(BallOnScreen& ball, const Scene& scene, bool shadow, FrameDrawing& drawing) {
    MoveAnchor(ball, scene);
    drawing.moveBall = true;
    drawing.ball = {ball.prevScreenX, ball.prevScreenY, ball.screenX, ball.screenY, shadow};
}

/*
 * Reads the open map's colliders into plain boxes once, then answers questions about screens,
 * straight walks and reachable ground by geometry alone, without moving the character. ofOpenMap()
 * fills the fields and the other methods only read them, so a change in the scene needs a new
 * layout. A walk is the path of one point, the character's position, against boxes grown by the
 * size of its feet. grounds() joins neighbouring spots by such walks, and borders() uses them
 * again to tell whether a goal can be reached from a piece of ground.
 */
#include "support/map_layout.h"

#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "worlds/map/detecta_colisao.h"
#include "worlds/map/didatico.h"
#include "worlds/map/drag2d.h"
#include "worlds/map/jacare.h"
#include "worlds/map/movimentacao.h"

#include <numeric>

namespace varnel {
namespace {

/// Two boxes touch, for the physics, while they are this close.
constexpr double contactSkin = 0.02;
/// The spacing of the spots where the child is stood, in map units.
constexpr double spotSpacing = 1;

QString nameOfWall(const QRectF& box) {
    return QString("the wall from x %1 to %2, y %3 to %4")
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom());
}

bool reactsToTaps(const Node& node) {
    return node.component<Didatico>() || node.component<Drag2D>() || node.component<Jacare>();
}

/// What DetectaColisao and the markers act on when the character runs into it. The rolling rock is
/// left out: the child dodges it by waiting, wherever it is laid.
bool stopsWalks(const Collider& collider) {
    using Contact = DetectaColisao::Contact;
    // A trigger does not hold the character back by itself, so it counts only when contactWith()
    // gives it a contact. A solid collider counts even with Contact::none.
    const Contact contact = DetectaColisao::contactWith(collider.node());
    return collider.node().name() != "Personagem" && contact != Contact::rock &&
           (!collider.isTrigger || contact != Contact::none);
}

// The name must not be empty: a Walk tells what stopped it by name alone, and grounds() reads an
// empty stoppedBy as a free step. A nameless wall is therefore named by its box.
QString nameOf(const Node& node, const QRectF& box) {
    if (!node.name().isEmpty())
        return node.name();
    return node.child("Cadeado") ? "chest" : nameOfWall(box);
}

QList<Vec2> pointsOf(const QVariantList& list) {
    QList<Vec2> points;
    for (const QVariant& point : list)
        points << point.toPointF();
    return points;
}

} // namespace

// One collider may be a stopper, a tap taker and a goal at once, so the tests in the loop are
// independent of each other. Colliders that are not running are left out of all of them.
MapLayout MapLayout::ofOpenMap() {
    MapLayout layout;
    const Node map = Node::find("Mapa");
    const auto* contacts = Component::find<DetectaColisao>();
    const auto* camera = Component::find<Camera>();
    layout.mapPositions_ = pointsOf(contacts->Posicoes);
    layout.arrivals_ = pointsOf(contacts->PosicoesParaPersonagem);
    layout.cameraPosition_ = camera->node().worldPosition();
    layout.viewSize_ = camera->viewSize();
    // With a screen 720 pixels high and a view 7.2 units high, one map unit is 100 pixels.
    layout.pixelsPerUnit_ = device::screenSize().height() / layout.viewSize_.height();
    // The way covered in one frame, by which firstTouch() decides whether feet that already touch
    // a box get away from it.
    layout.frameStep_ = Component::find<movimentacao>()->Velocidade * frameSeconds;

    QMap<QString, QRectF> borders;
    for (const Collider* collider : map.componentsBelow<Collider>()) {
        if (!collider->isRunning())
            continue;
        const Node node = collider->node();
        const QRectF box = collider->boundsIn(map);
        const Thing thing{nameOf(node, box), box};
        // Taking the position off leaves the feet as offsets from it: a character at x 3 whose box
        // spans 2.5 to 3.5 has feet from -0.5 to 0.5. touching() relies on these offsets.
        if (thing.name == "Personagem")
            layout.feet_ = thing.box.translated(-node.position());
        if (stopsWalks(*collider))
            layout.stoppers_ << thing;
        if (collider->takesTaps && reactsToTaps(node))
            layout.tapTakers_ << thing;
        if (node.tag() == "fim")
            layout.goals_ << Goal{thing.name, true, layout.screenShowing(thing.box),
                                  thing.box.center(), thing.box};
        // A chest is a goal by its name alone, whether or not its collider takes taps.
        if ((collider->takesTaps && reactsToTaps(node)) || thing.name == "chest")
            layout.goals_ << Goal{thing.name,         false,     layout.screenShowing(thing.box),
                                  thing.box.center(), thing.box, bool(node.component<Jacare>())};
        // The swing is taken by walking onto its deck, where the hand shows.
        if (thing.name == "FalsoBalanco") {
            // The deck comes from a sibling's child and is brought into the map's axes. The
            // rectangle given to screenShowing() must not have zero size, as QRectF::contains()
            // refuses a null rectangle; QSizeF() is -1 by -1 and passes.
            const Vec2 deck = map.toLocal(node.parent().child("swingHint").worldPosition());
            layout.goals_ << Goal{"swing", false, layout.screenShowing({deck, QSizeF()}), deck,
                                  thing.box};
        }
        if (thing.name.startsWith("Limite_")) {
            // A border lies between two screens and has an arrow on each: for border 2, "forward"
            // is on screen 1 and "backward" on screen 2. Both goals share the border's box, since
            // that is what the feet must touch.
            const int number = thing.name.section('_', 1).toInt();
            for (const QString way : {"forward", "backward"}) {
                const Node arrow = node.parent().child(way);
                layout.goals_ << Goal{way + " arrow of border " + QString::number(number), true,
                                      way == "forward" ? number - 1 : number,
                                      map.toLocal(arrow.worldPosition()), thing.box};
            }
        }
    }
    return layout;
}

QRectF MapLayout::view(int screen) const {
    // The camera stays and the map moves, so the map's offset is subtracted: with the camera at x
    // 0 and the map at x -16, the view is centred on x 16 of the map.
    const Vec2 centre = cameraPosition_ - mapPositions_.value(screen);
    return {centre - Vec2(viewSize_.width(), viewSize_.height()) / 2, viewSize_};
}

// A box that straddles the edge of every view it meets is on no screen and gives -1.
int MapLayout::screenShowing(const QRectF& box) const {
    for (int screen = 0; screen < screenCount(); ++screen)
        if (view(screen).contains(box))
            return screen;
    return -1;
}

// The canvas counts y downwards and the map upwards, so y is measured from bottom(), the view's
// highest y.
QPointF MapLayout::onCanvas(int screen, Vec2 point) const {
    const QRectF shown = view(screen);
    return {(point.x() - shown.left()) * pixelsPerUnit_,
            (shown.bottom() - point.y()) * pixelsPerUnit_};
}

// The list holds two places for each screen, so screen 2 takes entries 4 and 5. Landings of rides
// belong to whichever screen's view contains them.
QList<Vec2> MapLayout::arrivals(int screen) const {
    QList<Vec2> places{arrivals_.value(2 * screen), arrivals_.value(2 * screen + 1)};
    for (const Vec2 landing : {Jacare::landings[0], Jacare::landings[1],
                               DetectaColisao::leftOfGorge, DetectaColisao::rightOfGorge})
        if (view(screen).contains(landing))
            places << landing;
    return places;
}

// Finds the goal's touch first and then looks for a stopper that comes no later, so a stopper
// touched at the same moment as the goal wins. Without a goal the walk never counts as arrived,
// and an empty stoppedBy means that the way is free.
MapLayout::Walk MapLayout::walk(Vec2 from, Vec2 to, const QRectF& goal) const {
    const std::optional<double> arrival =
        goal.isNull() ? std::nullopt : firstTouch(from, to, goal, contactSkin);
    Walk walk{arrival.has_value(), {}, to};
    double stop = arrival.value_or(1);
    const Thing* stopper = nullptr;
    for (const Thing& thing : stoppers_) {
        // A goal is often a stopper too, such as a border, and must not block the walk to itself.
        if (thing.box == goal)
            continue;
        if (const std::optional<double> touch = firstTouch(from, to, thing.box, contactSkin);
            touch && *touch <= stop) {
            stop = *touch;
            stopper = &thing;
        }
    }
    if (stopper)
        walk = {false, stopper->name, {}};
    // The physics lets the feet come right up against what they touch.
    stop = firstTouch(from, to, stopper ? stopper->box : goal, 0).value_or(stop);
    // A path that only grazes the margin around a box has no touch at zero skin and keeps the
    // earlier stop. A stop of 0.4 on a walk from x 0 to 10 ends at x 4.
    walk.end = from + (to - from) * stop;
    return walk;
}

/// How far along the walk, from 0 to 1, the feet first come within `skin` of the box.
std::optional<double> MapLayout::firstTouch(Vec2 from, Vec2 to, const QRectF& box,
                                            double skin) const {
    const QRectF touching = this->touching(box, skin);
    // Feet that already touch get away if the first frame's step takes them out of reach.
    if (touching.contains(from))
        return touching.contains(moveTowards(from, to, frameStep_)) ? std::optional(0.0)
                                                                    : std::nullopt;
    // The feet touch while the position is between the box's sides on both axes, so enter keeps
    // the later entry and leave the earlier exit. Inside from 0.4 to 0.6 in x and from 0.5 to 0.9
    // in y, the touch comes at 0.5.
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double move, double low, double high) {
        // Without movement on this axis the division is impossible, and the start alone decides. A
        // leave of -1 is below any enter, which starts at 0, so the result is no touch.
        if (move == 0) {
            if (start <= low || start >= high)
                leave = -1;
            return;
        }
        // Named, since std::minmax would hand back references to temporaries.
        const double atLow = (low - start) / move;
        const double atHigh = (high - start) / move;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    };
    clip(from.x(), to.x() - from.x(), touching.left(), touching.right());
    clip(from.y(), to.y() - from.y(), touching.top(), touching.bottom());
    // The strict comparison leaves out a path that only meets a corner, or that ends exactly on
    // the edge.
    return enter < leave ? std::optional(enter) : std::nullopt;
}

bool MapLayout::isClearAt(Vec2 point) const {
    return std::ranges::none_of(stoppers_, [&](const Thing& thing) {
        return touching(thing.box, contactSkin).contains(point);
    });
}

QList<QList<Vec2>> MapLayout::grounds(int screen) const {
    const QRectF shown = view(screen);
    // The positions that keep the whole feet in view: feet from -0.5 to 0.5 in a view from 0 to 16
    // allow x from 0.5 to 15.5.
    const QRectF positions(shown.left() - feet_.left(), shown.top() - feet_.top(),
                           shown.width() - feet_.width(), shown.height() - feet_.height());
    QList<Vec2> spots;
    for (double x = positions.left(); x <= positions.right(); x += spotSpacing)
        for (double y = positions.top(); y <= positions.bottom(); y += spotSpacing)
            if (isClearAt({x, y}))
                spots << Vec2(x, y);
    // Spots from this index on are arrivals. Both the reach below and the choice of pieces depend
    // on grid spots coming first.
    const qsizetype gridSpots = spots.size();
    for (const Vec2 arrival : arrivals(screen))
        if (isClearAt(arrival))
            spots << arrival;

    // Spots a step apart are of one piece when the step touches nothing.
    QList<qsizetype> piece(spots.size());
    // Each spot starts as a piece of its own. root() follows the links to the spot that stands for
    // the piece and shortens the chain as it returns.
    std::iota(piece.begin(), piece.end(), 0);
    const std::function<qsizetype(qsizetype)> root = [&](qsizetype spot) {
        return piece[spot] == spot ? spot : piece[spot] = root(piece[spot]);
    };
    for (qsizetype a = 0; a < spots.size(); ++a) {
        for (qsizetype b = a + 1; b < spots.size(); ++b) {
            // An arrival lies off the grid: it joins the spots about it.
            const double reach = spotSpacing * (b < gridSpots ? 1.01 : 1.5);
            // As a is below b, a b on the grid means that both are. The factor 1.01 admits
            // neighbours at distance 1 despite rounding and leaves out diagonals at about 1.41.
            if (distance(spots[a], spots[b]) > reach)
                continue;
            if (const Walk step = walk(spots[a], spots[b], {}); step.stoppedBy.isEmpty())
                piece[root(a)] = root(b);
        }
    }
    QMap<qsizetype, QList<Vec2>> pieces;
    QSet<qsizetype> entered;
    // Ground without a clear arrival is dropped here, as the child has no way onto it. The set
    // keeps a piece with several arrivals from being returned twice, but gives the pieces no fixed
    // order.
    for (qsizetype spot = 0; spot < spots.size(); ++spot) {
        pieces[root(spot)] << spots[spot];
        if (spot >= gridSpots)
            entered << root(spot);
    }
    QList<QList<Vec2>> grounds;
    for (const qsizetype arrivedAt : std::as_const(entered))
        grounds << pieces[arrivedAt];
    return grounds;
}

bool MapLayout::borders(const QList<Vec2>& ground, const Goal& goal) const {
    // A spot beside the goal's edge lies within a diagonal step of it, and the point tapped lies
    // at that edge: the far side of the gorge is on the swing's edge but not where it is taken.
    constexpr double step = spotSpacing * 1.5;
    constexpr double reach = spotSpacing * 2.5;
    return std::ranges::any_of(ground, [&](Vec2 spot) {
        // With a spacing of 1, a spot 2 units from the tap point passes if the feet touch the goal
        // after 1.2 units, and fails if they need 1.7.
        const Walk walk = this->walk(spot, goal.tapPoint, goal.box);
        return walk.arrived && distance(spot, walk.end) <= step &&
               distance(spot, goal.tapPoint) <= reach;
    });
}

// Grows the box by the feet so that a walk can be tested as a point: a box from x 4 to 6 and feet
// from -0.5 to 0.5 give 3.5 to 6.5, and 3.48 to 6.52 with a skin of 0.02.
QRectF MapLayout::touching(const QRectF& box, double skin) const {
    return QRectF(box.left() - feet_.right(), box.top() - feet_.bottom(),
                  box.width() + feet_.width(), box.height() + feet_.height())
        .adjusted(-skin, -skin, skin, skin);
}

QStringList MapLayout::takersAt(Vec2 point) const {
    QStringList names;
    for (const Thing& taker : tapTakers_)
        if (taker.box.contains(point))
            names << taker.name;
    return names;
}

} // namespace varnel

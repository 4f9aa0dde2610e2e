/*
 * Throws pictures from its node and moves them by game time until their life ends. `play` adds the
 * burst to `owed_`, the number of particles due; `onUpdate` adds the steady rate, throws the whole
 * ones, moves them all and drops the expired. Each particle owns a child picture, destroyed in the
 * same update that removes its entry.
 */
#include "platform/animation/particles.h"

#include "platform/random.h"
#include "platform/scene/types.h"
#include "platform/time/clock.h"
#include "platform/ui/picture.h"

#include <QtMath>

namespace varnel {

namespace {

constexpr double fastestSpin = 360; // degrees per second

} // namespace

SCENE_TYPE(Particles)

void Particles::play() {
    isPlaying_ = true;
    // Added rather than assigned, so repeated calls add up; the throwing waits for the next
    // update.
    owed_ += burst;
}

void Particles::onEnable() {
    if (playOnEnable)
        play();
}

void Particles::onUpdate() {
    // `throwOne` takes a remainder by the number of pictures, so an empty list must stop here.
    if (!isPlaying_ || pictures.isEmpty())
        return;
    const double seconds = gameClock().deltaTime();
    // The fraction carries over: a rate of 10 over 0.25 seconds owes 2.5, so two are thrown and
    // 0.5 waits.
    for (owed_ += rate * seconds; owed_ >= 1; --owed_)
        throwOne();
    for (Particle& particle : particles_)
        move(particle, seconds);
    // `move` has destroyed these pictures by the same age test, so their entries must go before
    // the next update touches them.
    std::erase_if(particles_, [this](const Particle& one) { return one.age >= lifeSeconds; });
    if (destroyWhenDone && particles_.empty())
        node().destroy();
}

void Particles::throwOne() {
    auto* item = new Picture;
    item->setSource(pictures[thrown_++ % pictures.size()]);
    const Node picture(item);
    picture.setParent(node());
    picture.setSize({size, size});
    picture.setPosition({});

    // Heading 0 points straight up, and a spread of 90 allows 45 degrees to either side.
    const double heading = qDegreesToRadians(randomReal(-spread / 2, spread / 2));
    particles_.push_back({picture,
                          Vec2(std::sin(heading), std::cos(heading)) * randomReal(speed / 2, speed),
                          randomReal(-fastestSpin, fastestSpin)});
}

void Particles::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (particle.age >= lifeSeconds) {
        particle.picture.destroy();
        return;
    }
    particle.velocity.ry() -= gravity * seconds;
    particle.picture.setPosition(particle.picture.position() + particle.velocity * seconds);
    particle.picture.setRotation(particle.spin * particle.age);
    // The cube keeps a particle near full size for long and shrinks it late: 0.875 at half its
    // life, about 0.27 at nine tenths.
    particle.picture.setScale(Vec2(1, 1) * (1 - std::pow(particle.age / lifeSeconds, 3)));
}

} // namespace varnel

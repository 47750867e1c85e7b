/*
 * Builds hair in head space and moves each piece to the head as it is added. A `Hairdresser` lays
 * a dark cap, then locks over it: `Gather` calls `Comb` around the hairline, and `Comb` and
 * `Bunch` both work out a path and leave the shape and colour to `Lock`. The count of locks is
 * shared by these calls, so their order affects the shade of each lock.
 */
#include "bake/garments/locks.h"

#include <utility>

#include "bake/kit/primitives.h"
#include "bake/kit/sculpt.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

const Vec3 kCranium(0, .015f, -.005f);
constexpr float kCraniumRadius = .15f;

}  // namespace

// At 90 around, 0 up and no lift this gives (.15, .015, -.005), straight out to the side of the
// skull's centre.
Vec3 Scalp(float around, float up, float lift) {
  return kCranium + FromEuler({-up, around, 0}) * kForward * (kCraniumRadius + lift);
}

void AddToHead(Garment& garment, Shape shape, Region region) { garment.Add(shape.At(kHeadCentre), region); }

void AddPairToHead(Garment& garment, const Shape& shape) {
  AddToHead(garment, shape);
  AddToHead(garment, shape.Mirrored());
}

void Hairdresser::Cap(float hairline, float nape) {
  const Field cap = [=](Vec3 p) {
    // The lower edge is at `nape` behind, at 0 by the ears and at `hairline` from z = .1 forwards.
    const float edge = glm::mix(nape * Ramp(-.005f, -.07f, p.z), hairline, Ramp(.035f, .1f, p.z));
    return sd::Intersect(sd::Ellipsoid(p, {0, .017f, -.008f}, {.158f, .163f, .161f}), (edge - p.y) * .6f, .012f);
  };
  AddToHead(garment_, Sculpt(cap, Vec3(-.2f), Vec3(.2f), 520, .007f).Paint(colour_.base.Rgb() * .88f));
}

void Hairdresser::Lock(const std::vector<Vec3>& path, const LockStyle& style) {
  // The width starts at its root share, swells to full at `peak` and closes to a point. With the
  // defaults that is .018 just past the root, .04 at .45 and 0 at the tip. `peak` must stay below
  // 1, or the last line divides by zero.
  const auto radius = [&](float t) {
    if (t <= 0) return 0.f;
    if (t < style.peak) return style.width * glm::mix(style.root, 1.f, std::sin(t / style.peak * kPi / 2));
    return style.width * (1 - std::pow((t - style.peak) / (1 - style.peak), 2.6f));
  };
  const auto facing = [&](Vec3 p) {
    return style.facing.value_or(Vec3(p.x, style.tight ? p.y : std::max(p.y, 0.f), p.z + .005f));
  };
  const int steps = std::min(22, 3 * static_cast<int>(path.size()) + 1);
  Shape lock =
      Sweep(path, radius, {.sides = style.tight ? 6 : 8, .steps = steps, .flatness = style.flatness, .facing = facing});

  // Each lock is a slightly different shade, lighter at the tips and in a band around the crown.
  const float shade = 1 + .045f * std::sin(++locks_ * 2.4f);
  // Colouring and trimming rely on head space heights, so both must come before `AddToHead` moves
  // the lock.
  lock.With(kHairSheen).Each([&](Point& point) {
    const float outer = std::cos(point.uv.x * kTurn);
    const float height = point.position.y;
    const float light = .15f + .55f * Ramp(.05f, -.36f, height) + .5f * Bump(.115f, .035f, height) * Ramp(0, 1, outer);
    point.colour = colour_.base.Mixed(colour_.highlight, light).Rgb() * shade * (.9f + .1f * outer);
  });
  // Drops what lies inside the back of the skull, where it cannot be seen.
  const auto buried = [](Vec3 p) {
    return p.z < 0 && sd::Sphere(p, kCranium, kCraniumRadius + .004f) < 0 && p.y > -.08f;
  };
  AddToHead(garment_, lock.Trim(buried), style.region);
}

void Hairdresser::Comb(Vec3 root, Vec3 tie) {
  const Vec3 start = glm::normalize(root - kCranium);
  std::vector<Vec3> path;
  for (const float t : {0.f, .25f, .5f, .75f, 1.f}) {
    // Turning the root's direction in quarters keeps the path on an arc around the skull, where a
    // straight line would cut through it. The root itself lies lower, close to the scalp.
    const Vec3 direction = glm::slerp(kNoRotation, TurnBetween(start, tie - kCranium), t) * start;
    path.push_back(kCranium + direction * (kCraniumRadius + (t > 0 ? .014f : .002f)));
  }
  Lock(path, {.width = .04f, .flatness = .26f, .root = .55f, .peak = .35f, .region = Region::Head, .tight = true});
}

void Hairdresser::Gather(Vec3 tie) {
  constexpr float kSpacing = 22.5f;
  const Profile hairline{{-.8f, -52}, {-.45f, -32}, {0, 2}, {.55f, 18}, {1, 46}};
  // Starting half a step in gives 16 locks, with the middle of the brow between two of them. The
  // profile is read by cosine: 46 degrees up at the front, 2 at the ears.
  for (float around = kSpacing / 2; around < 360; around += kSpacing) {
    Comb(Scalp(around, hairline(std::cos(glm::radians(around))), 0), tie);
  }
}

void Hairdresser::Bunch(const std::vector<Vec3>& path, float radius, Region region) {
  constexpr int kLocks = 6;
  const Profile spread{{0, .1f}, {.45f, .55f}, {1, .22f}};
  const float last = path.size() - 1;
  for (int i = 0; i < kLocks; ++i) {
    std::vector<Vec3> strand;
    Vec3 heading = glm::normalize(path[1] - path[0]);
    Vec3 side = TurnBetween(kUp, heading) * FromEuler({0, 360.f * i / kLocks, 0}) * kForward;
    for (float k = 0; k <= last; ++k) {
      const float t = k / last * (1 - .12f * Scatter(i));
      const Vec3 next = glm::normalize(Spline(path, t + .02f) - Spline(path, t - .02f));
      // Carries `side` along by the turn from the old heading to the new one, so the locks keep
      // their places around the bunch without twisting.
      side = TurnBetween(std::exchange(heading, next), next) * side;
      strand.push_back(Spline(path, t) + side * radius * spread(t));
    }
    // The normal of the plane in which the path bends. It needs at least three points that are not
    // in line, or it comes out as zero.
    const Vec3 flat = glm::cross(path[1] - path[0], path.back() - path[1]);
    Lock(strand,
         {.width = radius * .56f, .flatness = .95f, .root = .5f, .peak = .45f, .region = region, .facing = flat});
  }
}

void Hairdresser::Bun(Vec3 centre, float radius) {
  Shape bun = Ball(radius, 24).Warp([&](Vec3 p) {
    // Six ridges that wind around the bun. The 6 must stay whole for the ridges to join up where
    // the angle wraps round.
    const float coil = std::sin(6 * std::atan2(p.x, p.z) + 3 * p.y / radius);
    return p + Vec3(p.x, 0, p.z) * .05f * coil;
  });
  bun.Gradient(colour_.base, -radius, colour_.base.Mixed(colour_.highlight, .45f), radius).With(kHairSheen);
  AddToHead(garment_, bun.Along(centre).At(centre));
}

}  // namespace nayvo::bake

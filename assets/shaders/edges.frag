// Smooths the stairs along the scene's edges, in one pass over its finished picture. Where the brightness jumps, the
// pass looks one pixel each way along the edge for where it ends, and a pixel takes in as much of its neighbour across
// the edge as the straight line from that end covers of it. A software renderer runs every line for every pixel,
// whatever returns early or branches, so the pass is straight code: seven plain look-ups, of which the search along
// the edge adds two, and choices made by selecting, not by jumping.
uniform sampler2D scene;
uniform ivec2 origin;  // Of the picture in the target, in pixels.
out vec4 fragColor;

const float kLeastContrast = 0.06;     // In brightness from 0 to 1; less than this makes no visible stair.
const float kRelativeContrast = 0.12;  // Of the brightest neighbour, as the eye sees less in bright places.
const float kEndContrast = 0.25;       // Of the step across the edge, where the edge is taken to end.
const float kLoneBlend = 0.6;          // How far a lone bright or dark pixel blends into those round it.
// In pixels, how far past its neighbour an edge that does not end there is taken to run on. The line from an end
// beside a pixel to one this far the other way covers this much of the pixel: farther ends would barely change it.
const float kFarEnd = 4.0;
const float kStairBlend = 0.5 - 1.0 / (1.0 + kFarEnd);

ivec2 last;

vec4 Read(ivec2 pixel) {
    return texelFetch(scene, clamp(pixel, ivec2(0), last), 0);
}

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    last = textureSize(scene, 0) - 1;
    ivec2 here = ivec2(gl_FragCoord.xy) - origin;
    vec4 centre = texelFetch(scene, here, 0);
    // This pixel lies inside the picture, so only the step to a neighbour can leave it.
    vec4 north = texelFetch(scene, ivec2(here.x, min(here.y + 1, last.y)), 0);
    vec4 south = texelFetch(scene, ivec2(here.x, max(here.y - 1, 0)), 0);
    vec4 east = texelFetch(scene, ivec2(min(here.x + 1, last.x), here.y), 0);
    vec4 west = texelFetch(scene, ivec2(max(here.x - 1, 0), here.y), 0);
    float m = Brightness(centre);
    float n = Brightness(north);
    float s = Brightness(south);
    float e = Brightness(east);
    float w = Brightness(west);
    float high = max(max(max(n, s), max(e, w)), m);
    float range = high - min(min(min(n, s), min(e, w)), m);
    bool isEdge = range >= max(kLeastContrast, high * kRelativeContrast);

    // An edge that runs along x changes the brightness most from row to row.
    bool runsAlongX = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);

    // The edge lies on the side where the neighbour differs more.
    float lower = runsAlongX ? s : w;
    float upper = runsAlongX ? n : e;
    bool towardsLower = abs(lower - m) >= abs(upper - m);
    float beyond = towardsLower ? lower : upper;
    vec4 beyondColor = runsAlongX ? (towardsLower ? south : north) : (towardsLower ? west : east);
    ivec2 across = (runsAlongX ? ivec2(0, 1) : ivec2(1, 0)) * (towardsLower ? -1 : 1);
    ivec2 along = runsAlongX ? ivec2(1, 0) : ivec2(0, 1);

    // The edge's brightness is the mean of the two rows that it parts. One pixel back and one ahead, the pixel on this
    // side is a neighbour already read; only the one across from it is new.
    float edgeBrightness = 0.5 * (m + beyond);
    float endStep = kEndContrast * abs(beyond - m);
    float backDiff = 0.5 * ((runsAlongX ? w : s) + Brightness(Read(here - along + across))) - edgeBrightness;
    float aheadDiff = 0.5 * ((runsAlongX ? e : n) + Brightness(Read(here + along + across))) - edgeBrightness;
    bool backEnds = abs(backDiff) >= endStep;
    bool aheadEnds = abs(aheadDiff) >= endStep;
    // An edge that ends on both sides, or on neither, is straight across this pixel as far as the search sees, and
    // leaves it as it is. Of one that ends on one side only, only an end that turns towards this pixel's side moves it
    // over this pixel.
    bool isDarkSide = m < edgeBrightness;
    bool turnsHere = ((backEnds ? backDiff : aheadDiff) < 0.0) != isDarkSide;
    float edgeBlend = backEnds != aheadEnds && turnsHere ? kStairBlend : 0.0;

    // A pixel unlike all round it, such as the tip of a thin line, blends in too.
    float surround = 0.25 * (n + s + e + w);
    float lone = smoothstep(0.0, 1.0, clamp(abs(surround - m) / max(range, 1e-6), 0.0, 1.0));
    float blend = isEdge ? max(edgeBlend, lone * lone * kLoneBlend) : 0.0;
    fragColor = mix(centre, beyondColor, blend);
}

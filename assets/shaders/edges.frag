// Smooths the stairs along the scene's edges, in one pass over its finished picture. Where the brightness jumps, the
// pass follows the edge both ways to its ends, and a pixel takes in as much of its neighbour across the edge as the
// straight line between those ends covers of it. A software renderer runs every line for every pixel, whatever returns
// early, so the look-ups are few and plain: a filtered one costs it several times as much.
uniform sampler2D scene;
uniform ivec2 origin;  // Of the picture in the target, in pixels.
out vec4 fragColor;

const float kLeastContrast = 0.06;     // In brightness from 0 to 1; less than this makes no visible stair.
const float kRelativeContrast = 0.12;  // Of the brightest neighbour, as the eye sees less in bright places.
const float kEndContrast = 0.25;       // Of the step across the edge, where the edge is taken to end.
const float kLoneBlend = 0.6;          // How far a lone bright or dark pixel blends into those round it.
const int kSearches = 2;
const int kStrides[kSearches] = int[](1, 3);  // In pixels, each after the last.

ivec2 last;

vec4 Read(ivec2 pixel) {
    return texelFetch(scene, clamp(pixel, ivec2(0), last), 0);
}

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

float BrightnessAt(ivec2 pixel) {
    return Brightness(Read(pixel));
}

void main() {
    last = textureSize(scene, 0) - 1;
    ivec2 here = ivec2(gl_FragCoord.xy) - origin;
    vec4 centre = texelFetch(scene, here, 0);
    vec4 north = Read(here + ivec2(0, 1));
    vec4 south = Read(here - ivec2(0, 1));
    vec4 east = Read(here + ivec2(1, 0));
    vec4 west = Read(here - ivec2(1, 0));
    float m = Brightness(centre);
    float n = Brightness(north);
    float s = Brightness(south);
    float e = Brightness(east);
    float w = Brightness(west);
    float high = max(max(max(n, s), max(e, w)), m);
    float range = high - min(min(min(n, s), min(e, w)), m);
    if (range < max(kLeastContrast, high * kRelativeContrast)) {
        fragColor = centre;
        return;
    }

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

    // The edge's brightness is the mean of the two rows that it parts.
    float edgeBrightness = 0.5 * (m + beyond);
    float endStep = kEndContrast * abs(beyond - m);
    ivec2 back = here;
    ivec2 ahead = here;
    float backDiff = 0.0;
    float aheadDiff = 0.0;
    bool backDone = false;
    bool aheadDone = false;
    for (int i = 0; i < kSearches && !(backDone && aheadDone); ++i) {
        if (!backDone) {
            back -= along * kStrides[i];
            backDiff = 0.5 * (BrightnessAt(back) + BrightnessAt(back + across)) - edgeBrightness;
            backDone = abs(backDiff) >= endStep;
        }
        if (!aheadDone) {
            ahead += along * kStrides[i];
            aheadDiff = 0.5 * (BrightnessAt(ahead) + BrightnessAt(ahead + across)) - edgeBrightness;
            aheadDone = abs(aheadDiff) >= endStep;
        }
    }
    float backDistance = float(abs(dot(vec2(here - back), vec2(along))));
    float aheadDistance = float(abs(dot(vec2(ahead - here), vec2(along))));
    bool backIsNearer = backDistance < aheadDistance;
    float nearest = min(backDistance, aheadDistance);
    // Only the end where the edge turns towards this pixel's side moves it over this pixel.
    bool isDarkSide = m < edgeBrightness;
    bool turnsHere = ((backIsNearer ? backDiff : aheadDiff) < 0.0) != isDarkSide;
    float edgeBlend = turnsHere ? 0.5 - nearest / (backDistance + aheadDistance) : 0.0;

    // A pixel unlike all round it, such as the tip of a thin line, blends in too.
    float surround = 0.25 * (n + s + e + w);
    float lone = smoothstep(0.0, 1.0, clamp(abs(surround - m) / range, 0.0, 1.0));
    float blend = max(edgeBlend, lone * lone * kLoneBlend);
    fragColor = mix(centre, beyondColor, blend);
}

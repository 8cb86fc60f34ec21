# The figures of scripts/balance. The input is a list of campaigns, each a list of playtest's match reports.

def mean(f): [f] | if length > 0 then add / length else 0 end;
def tenths: . * 10 | round / 10;
def share(f): "\(mean(f | if . then 100 else 0 end) | round) %";
def spread(f): [f] | if length == 0 then "none" else "\(mean(.[]) | tenths) (\(min | tenths) to \(max | tenths))" end;
def ratio(a; b): ([.[] | a] | add) / ([([.[] | b] | add), 1] | max);
def won: .result == "win";
def cell: tostring | (" " * (11 - length)) + .;

# The first match of each campaign that began with the condition met.
def reached(f):
    map(map(select(.standing | f))[0].match)
    | if all then "by match \(spread(.[]))" else "in \(map(values) | length) of \(length) campaigns" end;

# For each win, whether something was built, upgraded or claimed before the next match.
def rewarded: .[] | . as $all | range(length - 1) | select($all[.] | won)
    | {match: (. + 1), gained: ($all[. + 1].standing.gains > $all[.].standing.gains)};

def stage: {
    matches: "\(map(.match) | min)-\(map(.match) | max)",
    won: share(.[] | won),
    seconds: mean(.[].game_seconds) | round,
    floors: mean(.[].tally.squads) | tenths,
    recruits: mean(.[].tally.recruits) | round,
    squad: mean(.[].tally.largest_squad) | tenths,
    "fight s": ratio(.tally.fight_seconds; .tally.fights) | tenths,
    "kills/fgt": ratio(.tally.kills; .tally.fights) | tenths,
    "fallen/flr": ratio(.tally.losses; .tally.squads) | tenths,
    difficulty: mean(.[].standing.difficulty) | tenths,
    base: mean(.[].standing.base) | tenths,
    "deck level": (mean(.[].standing.deck_levels) / 4) | tenths,
    gold: mean(.[].standing.gold) | round,
    trophies: mean(.[].standing.trophies) | round
};

add as $all
| ($all | map(select(.match > 1))) as $rest
| "\(length) campaigns of \(.[0] | length) matches",
  "First match won:    \(share(.[][0] | won))",
  "The rest won:       \(spread(.[] | mean(.[1:][] | if won then 100 else 0 end))) %",
  "Seconds to a win:   \(spread($all[] | select(won) | .game_seconds))",
  "Seconds to a match: \(spread($all[].game_seconds)); \(share($all[].game_seconds | . >= 120 and . <= 300)) take 2 to 5 minutes",
  "A win buys a thing: \(share(rewarded | select(.match <= 10).gained)) in the first ten matches, \(share(rewarded.gained)) in all",
  "All ten soldiers:   \(reached(.soldiers >= 10))",
  "Arena 4:            \(reached(.arena >= 4)); at the end arena \(spread(.[][-1].standing.arena))",
  "Floors begun with:  a merge \($rest | 100 * ratio(.tally.merged_squads; .tally.squads) | round) %, a bond \($rest | 100 * ratio(.tally.bonded_squads; .tally.squads) | round) %",
  "",
  ($all | group_by(if .match == 1 then -2 elif .match <= 5 then -1 else (.match - 1) / 10 | floor end) | map(stage)
   | (.[0] | keys_unsorted), (.[] | [.[]]) | map(cell) | add)

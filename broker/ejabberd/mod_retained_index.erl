%% Lets every node of an ejabberd 23.01 cluster send a new subscriber the retained records that other nodes took in.
%%
%% A node finds the retained records for a subscription in a table of topics of its own, which it fills from the
%% database when it starts and then only with what its own clients publish. So a player who connects to one node never
%% sees the avatars, parties and chat lines that were written through another since it started, although the database
%% holds them. Here each node tells the others of every retained topic that it stores or removes.
%%
%% It also ends every record within the lifetime of its root, whatever lifetime its writer gave it: the game gives each
%% one, and a record that asks for longer is stored again with the root's.
%%
%% e=/usr/lib/x86_64-linux-gnu/ejabberd-23.01-1; erlc -I $e/include -pa $e/ebin -o FOLDER mod_retained_index.erl
-module(mod_retained_index).
-behaviour(gen_mod).

-export([start/2, stop/1, reload/3, depends/2, mod_options/1, mod_doc/0]).
-export([published/3, learn/3]).

-include("mqtt.hrl").

start(Host, _Options) -> ejabberd_hooks:add(mqtt_publish, Host, ?MODULE, published, 50).

stop(Host) -> ejabberd_hooks:delete(mqtt_publish, Host, ?MODULE, published, 50).

reload(_Host, _NewOptions, _OldOptions) -> ok.

depends(_Host, _Options) -> [{mod_mqtt, hard}].

mod_options(_Host) -> [].

mod_doc() ->
    #{desc => <<"Tells the other nodes of each retained topic that this node stores or removes, and ends each record "
                "within its root's lifetime.">>}.

%% Runs on the node of the publishing client, once the record is stored. An empty payload removes it. The expiry is a
%% time in seconds, and lies far ahead for a record that asked for none.
published({_, Host, _} = Client, #publish{retain = true, topic = Topic, payload = Payload} = Record, Expiry) ->
    Others = [Node || Node <- ejabberd_cluster:get_nodes(), Node /= node()],
    [rpc:cast(Node, ?MODULE, learn, [Host, Topic, Payload /= <<>>]) || Node <- Others],
    Latest = erlang:system_time(second) + lifetime(Topic),
    case Payload /= <<>> andalso Expiry > Latest of
        true -> mod_mqtt:publish(Client, Record, Latest);
        false -> ok
    end,
    ok;
published(_Client, _Message, _Expiry) ->
    ok.

%% The table's rows are as mod_mqtt writes them: {{Key, Host}, Topic}, the key being the topic's levels around "/".
learn(Host, Topic, true) -> ets:insert(mqtt_topic_cache, {{key(Topic), Host}, Topic});
learn(Host, Topic, false) -> ets:delete(mqtt_topic_cache, {key(Topic), Host}).

%% Presence, chat and invitations are news; an avatar and a party membership are written again by a game that plays,
%% and last a while after it stops. The same as the plugin of a single broker.
lifetime(Topic) ->
    case binary:split(Topic, <<$/>>) of
        [Root | _] when Root == <<"chatdata">>; Root == <<"worlddata">>; Root == <<"partyrequest">> -> 600;
        _ -> 3600
    end.

key(Topic) ->
    case lists:join($/, binary:split(Topic, <<$/>>, [global])) of
        [<<>> | Rest] -> Rest;
        Key -> Key
    end.

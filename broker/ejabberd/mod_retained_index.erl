%% Lets every node of an ejabberd 23.01 cluster send a new subscriber the retained records that other nodes took in, and
%% brings the nodes back together after a network split.
%%
%% A node finds the retained records for a subscription in a table of topics of its own, which it fills from the
%% database when it starts and then only with what its own clients publish. So a player who connects to one node never
%% sees the avatars, parties and chat lines that were written through another since it started, although the database
%% holds them. Here each node tells the others of every retained topic that it stores or removes, and reads the
%% database's topics again whenever it has lost a node, since what that node took in meanwhile was told to nobody.
%%
%% Erlang does not reconnect nodes that lost each other, and once they do, mnesia keeps them apart: each side went on
%% alone, and neither takes the other's tables. So every few seconds a node calls each cluster member it has lost, and
%% when mnesia reports the two sides back in touch, the node whose name sorts later restarts ejabberd and mnesia. They
%% then start as on a node that was merely stopped: mnesia takes the tables of the node that went on, and the players
%% of the restarted one reconnect by themselves.
%% The records are in the database, which both sides kept writing, so nothing of the game's is lost.
%%
%% It also ends every record within the lifetime of its root, whatever lifetime its writer gave it: the game gives each
%% one, and a record that asks for longer is stored again with the root's.
%%
%% e=/usr/lib/x86_64-linux-gnu/ejabberd-23.01-1; erlc -I $e/include -pa $e/ebin -o FOLDER mod_retained_index.erl
-module(mod_retained_index).
-behaviour(gen_mod).
-behaviour(gen_server).

-export([start/2, stop/1, reload/3, depends/2, mod_options/1, mod_doc/0]).
-export([published/3, learn/3]).
-export([init/1, handle_call/3, handle_cast/2, handle_info/2, terminate/2, code_change/3]).

-include("logger.hrl").
-include("mqtt.hrl").

%% How often a node looks for the members that it has lost.
-define(CHECK_MS, 5000).

start(Host, Options) ->
    ejabberd_hooks:add(mqtt_publish, Host, ?MODULE, published, 50),
    gen_mod:start_child(?MODULE, Host, Options).

stop(Host) ->
    ejabberd_hooks:delete(mqtt_publish, Host, ?MODULE, published, 50),
    gen_mod:stop_child(?MODULE, Host).

reload(_Host, _NewOptions, _OldOptions) -> ok.

depends(_Host, _Options) -> [{mod_mqtt, hard}].

mod_options(_Host) -> [].

mod_doc() ->
    #{desc => <<"Tells the other nodes of each retained topic, rejoins them after a split, and ends each record "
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

%% The watcher: the host, and whether every member was running at the last look.
init([Host, _Options]) ->
    mnesia:subscribe(system),
    timer:send_interval(?CHECK_MS, check),
    {ok, #{host => Host, whole => true}}.

handle_info(check, #{host := Host, whole := WasWhole} = State) ->
    Lost = ejabberd_cluster:get_known_nodes() -- ejabberd_cluster:get_nodes(),
    % A call to a node that cannot be reached waits for the connection's time-out, so each has a process of its own.
    [spawn(net_adm, ping, [Node]) || Node <- Lost, not lists:member(Node, nodes())],
    Whole = Lost == [],
    % Once more after they are back, for what was taken in between the last reading and the rejoining.
    if
        not Whole; not WasWhole -> reread(Host);
        true -> ok
    end,
    {noreply, State#{whole := Whole}};
handle_info({mnesia_system_event, {inconsistent_database, Context, Node}}, State) ->
    case node() > Node of
        true ->
            ?WARNING_MSG("Back in touch with ~ts after a network split (~ts): restarting this node to rejoin it",
                         [Node, Context]),
            rejoin();
        false ->
            ?WARNING_MSG("Back in touch with ~ts after a network split (~ts): that node restarts to rejoin this one",
                         [Node, Context])
    end,
    {noreply, State};
handle_info(_Message, State) ->
    {noreply, State}.

%% Restarts mnesia, and ejabberd around it, which a node may do while it runs: restarting the whole runtime system in
%% place would leave the native index of subscriptions pointing at what is gone. The work is done by a process outside
%% ejabberd, since stopping it ends all of its own, this one's too.
%% mnesia may report the split more than once: the name lets only one restart run.
rejoin() ->
    spawn(fun() ->
                  case catch register(mod_retained_index_rejoining, self()) of
                      true ->
                          group_leader(whereis(init), self()),
                          application:stop(ejabberd),
                          mnesia:stop(),
                          mnesia:start(),
                          case application:ensure_all_started(ejabberd) of
                              {ok, _} -> ok;
                              Error -> ?ERROR_MSG("ejabberd did not start again after the split: ~p", [Error])
                          end;
                      _ ->
                          ok
                  end
          end).

%% Adds the topics that the database holds and this node does not know. One that it knows and the database no longer
%% holds does no harm: the database is asked for its record, and has none.
reread(Host) ->
    case mod_mqtt_sql:list_topics(Host) of
        {ok, Topics} -> ets:insert(mqtt_topic_cache, [{{key(Topic), Host}, Topic} || Topic <- Topics]);
        {error, Reason} -> ?WARNING_MSG("Could not read the retained topics from the database: ~p", [Reason])
    end.

handle_call(_Request, _From, State) -> {reply, ok, State}.

handle_cast(_Message, State) -> {noreply, State}.

terminate(_Reason, _State) -> ok.

code_change(_OldVersion, State, _Extra) -> {ok, State}.
